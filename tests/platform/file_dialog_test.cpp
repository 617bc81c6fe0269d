// Tests that the .map file dialog's filter lists map files whatever their case, and its second filter everything.

#include "platform.h"
#include "qt_platform.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace sfumatrix {
namespace {

// The names the open dialog lists in its folder under its current filter,
// once they have loaded.
QStringList ListedNames(QFileDialog* dialog, const QString& expectedName)
{
    // The object names "listView", "fileTypeCombo" and "fileNameEdit" are those of Qt's own
    // widget-based file dialog.
    auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
    QStringList names;
    QElapsedTimer clock;
    clock.start();
    // The folder's model fills in asynchronously, so the view is read again every 20 ms for up to
    // 3 seconds until the expected name shows.
    while (clock.elapsed() < 3000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        names.clear();
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row)
            names << view->model()->index(row, 0, root).data().toString();
        if (names.contains(expectedName))
            break;
    }
    // Sorted with Qt's default case-sensitive order, so "B.MAP" comes before "a.map".
    names.sort();
    return names;
}

TEST(FileDialog, TheMapFilterListsMapFilesWhateverTheirCaseAndTheSecondListsEverything)
{
    QTemporaryDir folder;
    for (const char* name : {"a.map", "B.MAP", "c.Map", "d.txt", "senza estensione"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QStringList underMaps;
    QStringList underAll;
    QString chosen;
    // openFileName blocks in the modal dialog, so the checks run from a timer that fires inside
    // that dialog's event loop; an ASSERT failure here leaves only the lambda.
    QTimer::singleShot(50, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // The map filter must be the one selected when the dialog opens.
        EXPECT_EQ(dialog->selectedNameFilter(), "Files mappe (*.MAP)");
        dialog->setDirectory(folder.path());
        underMaps = ListedNames(dialog, "a.map");
        // The filter is changed both through the dialog and through its combo box with its
        // activated signal, so the view refilters.
        dialog->selectNameFilter("Tutti i files (*.*)");
        auto* filterBox = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        filterBox->setCurrentIndex(1);
        emit filterBox->activated(1);
        underAll = ListedNames(dialog, "senza estensione");
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(folder.filePath("B.MAP"));
        // Accepting with the full path typed in makes openFileName return that path.
        static_cast<QDialog*>(dialog)->accept();
    });
    QtPlatform platform;
    const std::optional<QString> path = platform.openFileName(MapFileFilters());
    EXPECT_EQ(underMaps, (QStringList{"B.MAP", "a.map", "c.Map"}));
    EXPECT_EQ(underAll, (QStringList{"B.MAP", "a.map", "c.Map", "d.txt", "senza estensione"}));
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, folder.filePath("B.MAP"));
}

} // namespace
} // namespace sfumatrix
