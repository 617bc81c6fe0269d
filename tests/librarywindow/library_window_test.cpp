// "Raccolta di mappe" beside the main window: rows of a folder, maps tried
// on the bar and in the preview, used as one step, favourites kept.

#include "window_fixture.h"

#include "favourites.h"
#include "fractal_canvas.h"
#include "fractal_preview.h"
#include "library_row_painter.h"
#include "library_rows.h"
#include "library_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace sfumatrix {
namespace {

// A map whose entry k is colour(k - 1), written as a .map file.
using EntryColour = std::function<MapEntry(int)>;

MapTableType MapOf(const EntryColour& colour)
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map(k) = colour(k - 1);
    return map;
}

std::string MapText(const MapTableType& map)
{
    std::string text;
    for (int k = 1; k <= kMapEntries; ++k)
        text += std::to_string(map(k).R) + ' ' + std::to_string(map(k).G) + ' ' + std::to_string(map(k).B) + '\n';
    return text;
}

MapEntry Rgb(int r, int g, int b)
{
    return {static_cast<std::int16_t>(r), static_cast<std::int16_t>(g), static_cast<std::int16_t>(b)};
}

const MapTableType kGreys = MapOf([](int t) { return Rgb(t, t, t); });
const MapTableType kReds = MapOf([](int t) { return Rgb(t, 0, 255 - t); });
const MapTableType kBlues = MapOf([](int t) { return Rgb(0, t / 2, 255); });

class LibraryWindowTest : public WindowTest {
protected:
    LibraryWindowTest()
    {
        QDir(programFolder()).mkpath(QStringLiteral("raccolta/sotto"));
        WriteFile(pathInFolder(QStringLiteral("raccolta/grigi.map")), MapText(kGreys));
        WriteFile(pathInFolder(QStringLiteral("raccolta/rossi.map")), MapText(kReds));
        WriteFile(pathInFolder(QStringLiteral("raccolta/sotto/blu.map")), MapText(kBlues));
        // A GIMP gradient that promises three segments and holds none.
        WriteFile(pathInFolder(QStringLiteral("raccolta/rotto.ggr")), "GIMP Gradient\nName: rotto\n3\n");
        // Not a palette file: no row.
        WriteFile(pathInFolder(QStringLiteral("raccolta/leggimi.txt")), "Mappe di prova.\n");
    }

    QString collection() const { return QDir::cleanPath(pathInFolder(QStringLiteral("raccolta"))); }

    // The library window on the fixture folder, every row read.
    LibraryWindow* openLibrary()
    {
        platform.strings[QStringLiteral("RaccoltaMappe/cartelle")] = {collection()};
        window->tools().libraryAction->trigger();
        LibraryWindow* library = window->tools().libraryWindow();
        waitForRows(library);
        return library;
    }

    static void waitForRows(LibraryWindow* library)
    {
        QElapsedTimer timer;
        timer.start();
        QApplication::processEvents();
        while (library->reading() && timer.elapsed() < 20000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_FALSE(library->reading());
    }

    // The row of a file, -1 when none shows.
    static int rowOf(LibraryWindow* library, const QString& fileName)
    {
        for (int row = 0; row < library->rows()->rowCount(); ++row)
            if (library->rows()->index(row).data(LibraryRows::PathRole).toString().endsWith(QLatin1Char('/') + fileName))
                return row;
        return -1;
    }

    static void select(LibraryWindow* library, const QString& fileName)
    {
        const int row = rowOf(library, fileName);
        ASSERT_GE(row, 0) << fileName.toStdString();
        library->Rows->setCurrentIndex(library->rows()->index(row));
    }
};

TEST_F(LibraryWindowTest, RowsOfTheFolderAndItsSubfoldersAppearAndAnUnreadableFileIsGreyedWithItsReason)
{
    LibraryWindow* library = openLibrary();
    EXPECT_EQ(library->folder(), collection());
    ASSERT_EQ(library->rows()->rowCount(), 4);
    for (const auto& [file, map] : {std::pair{"grigi.map", &kGreys}, {"rossi.map", &kReds}, {"blu.map", &kBlues}}) {
        const QModelIndex index = library->rows()->index(rowOf(library, QString::fromLatin1(file)));
        ASSERT_TRUE(index.isValid()) << file;
        EXPECT_TRUE(index.data(LibraryRows::ReadableRole).toBool()) << file;
        EXPECT_EQ(*reinterpret_cast<const MapTableType*>(index.data(LibraryRows::MapRole).value<quintptr>()), *map);
        // A screen reader hears the name, the file and the format.
        const QString spoken = index.data(Qt::AccessibleTextRole).toString();
        EXPECT_TRUE(spoken.startsWith(index.data(Qt::DisplayRole).toString())) << spoken.toStdString();
        EXPECT_TRUE(spoken.contains(QString::fromLatin1(file))) << spoken.toStdString();
    }
    const QModelIndex broken = library->rows()->index(rowOf(library, QStringLiteral("rotto.ggr")));
    ASSERT_TRUE(broken.isValid());
    EXPECT_FALSE(broken.data(LibraryRows::ReadableRole).toBool());
    EXPECT_EQ(broken.data(LibraryRows::MapRole), QVariant());
    EXPECT_EQ(broken.data(Qt::ForegroundRole).value<QColor>(),
              QApplication::palette().color(QPalette::Disabled, QPalette::Text));
    const QString reason = QString::fromStdString(library->rows()->entry(broken.row()).unreadable);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(broken.data(Qt::ToolTipRole).toString(), reason);
    EXPECT_TRUE(broken.data(Qt::AccessibleTextRole).toString().contains(reason));
    // Unreadable rows go last, whatever the order.
    EXPECT_EQ(broken.row(), 3);

    // The search looks at names and files, ignoring case.
    QTest::keyClicks(library->Search, QStringLiteral("SOTTO"));
    ASSERT_EQ(library->rows()->rowCount(), 1);
    EXPECT_EQ(rowOf(library, QStringLiteral("blu.map")), 0);
    library->Search->clear();
    EXPECT_EQ(library->rows()->rowCount(), 4);
}

TEST_F(LibraryWindowTest, MovingTriesEachMapAndEscapePutsBackExactlyWhatWasShown)
{
    appendKeys({kBlack, kOrange, kWhite});
    window->Command7->click();
    FractalPreview* preview = openPreview({96, 72});
    const QImage bar = window->Picture2->image();
    const MapTableType previewMap = preview->shownMap();
    const PaletteState palette = state;
    LibraryWindow* library = openLibrary();

    select(library, QStringLiteral("rossi.map"));
    EXPECT_TRUE(window->trialShown());
    EXPECT_EQ(preview->shownMap(), kReds);
    EXPECT_NE(window->Picture2->image(), bar);
    // The arrow keys move the trial along; the unreadable row, last, has nothing to try.
    QTest::keyClick(library->Rows, Qt::Key_Home);
    QTest::keyClick(library->Rows, Qt::Key_Down);
    ASSERT_EQ(library->Rows->currentIndex().row(), 1);
    EXPECT_TRUE(window->trialShown());
    EXPECT_EQ(preview->shownMap(), library->rows()->entry(1).map);
    EXPECT_EQ(state, palette);
    QTest::keyClick(library->Rows, Qt::Key_End);
    EXPECT_FALSE(window->trialShown());
    EXPECT_EQ(window->Picture2->image(), bar);
    select(library, QStringLiteral("blu.map"));
    EXPECT_EQ(preview->shownMap(), kBlues);

    QTest::keyClick(library->Rows, Qt::Key_Escape);
    EXPECT_FALSE(window->trialShown());
    EXPECT_EQ(window->Picture2->image(), bar);
    EXPECT_EQ(preview->shownMap(), previewMap);
    EXPECT_EQ(state, palette);

    // Closing the window ends a trial too.
    select(library, QStringLiteral("grigi.map"));
    EXPECT_TRUE(window->trialShown());
    library->close();
    EXPECT_FALSE(window->trialShown());
    EXPECT_EQ(window->Picture2->image(), bar);
    EXPECT_EQ(preview->shownMap(), previewMap);
}

TEST_F(LibraryWindowTest, EscapeEndsTheTrialFirstAndThenClosesTheWindow)
{
    appendKeys({kBlack, kOrange, kWhite});
    window->Command7->click();
    const QImage bar = window->Picture2->image();
    LibraryWindow* library = openLibrary();
    select(library, QStringLiteral("rossi.map"));
    ASSERT_TRUE(window->trialShown());
    QTest::keyClick(library->Rows, Qt::Key_Escape);
    EXPECT_FALSE(window->trialShown());
    EXPECT_EQ(window->Picture2->image(), bar);
    EXPECT_TRUE(library->isVisible());
    QTest::keyClick(library->Rows, Qt::Key_Escape);
    EXPECT_FALSE(library->isVisible());

    // Opened again with nothing on trial, from the search box: one Esc closes it.
    library = openLibrary();
    ASSERT_TRUE(library->isVisible());
    ASSERT_FALSE(window->trialShown());
    library->Search->setFocus();
    QTest::keyClick(library->Search, Qt::Key_Escape);
    EXPECT_FALSE(library->isVisible());
    EXPECT_EQ(window->Picture2->image(), bar);
}

TEST_F(LibraryWindowTest, EnterUsesTheMapAsOneStepAskingFirstWhenThePaletteHoldsAMap)
{
    LibraryWindow* library = openLibrary();
    const PaletteState empty = state;
    select(library, QStringLiteral("rossi.map"));
    const QString reds = QString::fromStdString(library->rows()->entry(library->Rows->currentIndex().row()).path);
    QTest::keyClick(library->Rows, Qt::Key_Return);
    // Nothing made yet: used at once, no question.
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_FALSE(window->trialShown());
    EXPECT_EQ(state.MapTable, kReds);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Sfumatrix - ") + reds);
    EXPECT_EQ(window->tools().undoAction->text(), "&Annulla uso di una mappa della raccolta");
    EXPECT_FALSE(window->Carica->isEnabled());

    // Now the palette holds a map: No keeps it, Yes replaces it.
    const PaletteState withReds = state;
    const MessageBoxRequest question = Confirmation(QStringLiteral("La mappa attuale sarà sostituita da \"grigi.map\". Continuare?"));
    select(library, QStringLiteral("grigi.map"));
    platform.messageAnswers.push_back(MsgButton::No);
    library->UseButton->click();
    EXPECT_EQ(takeMessages(), std::vector<MessageBoxRequest>{question});
    EXPECT_EQ(state, withReds);
    platform.messageAnswers.push_back(MsgButton::Yes);
    const QPoint middle = library->Rows->visualRect(library->Rows->currentIndex()).center();
    QTest::mouseClick(library->Rows->viewport(), Qt::LeftButton, {}, middle);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, middle, library->Rows->viewport()->mapToGlobal(middle),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(library->Rows->viewport(), &doubleClick);
    EXPECT_EQ(takeMessages(), std::vector<MessageBoxRequest>{question});
    EXPECT_EQ(state.MapTable, kGreys);

    // Each use is one step: Annulla takes them back one at a time.
    window->tools().undoAction->trigger();
    EXPECT_EQ(state, withReds);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Sfumatrix - ") + reds);
    window->tools().undoAction->trigger();
    EXPECT_EQ(state, empty);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Sfumatrix"));
    EXPECT_TRUE(window->Carica->isEnabled());
}

TEST_F(LibraryWindowTest, FavouritesSurviveANewWindowAndCtrlOneUsesTheFirst)
{
    LibraryWindow* library = openLibrary();
    select(library, QStringLiteral("rossi.map"));
    QTest::keyClick(library->Rows, Qt::Key_Asterisk);
    // A click on the star of another row.
    const QModelIndex blues = library->rows()->index(rowOf(library, QStringLiteral("blu.map")));
    QTest::mouseClick(library->Rows->viewport(), Qt::LeftButton, {},
                      LibraryRowPainter::starRect(library->Rows->visualRect(blues)).center());
    EXPECT_EQ(library->rows()->index(rowOf(library, QStringLiteral("rossi.map"))).data(LibraryRows::FavouriteRole), 1);
    EXPECT_EQ(library->rows()->index(rowOf(library, QStringLiteral("blu.map"))).data(LibraryRows::FavouriteRole), 2);
    library->FavouritesOnly->click();
    EXPECT_EQ(library->rows()->rowCount(), 2);
    library->close();

    // A new window, as in the next run, reads the same settings.
    LibraryWindow again(platform);
    again.openFolder(collection());
    waitForRows(&again);
    EXPECT_EQ(again.rows()->index(rowOf(&again, QStringLiteral("rossi.map"))).data(LibraryRows::FavouriteRole), 1);
    EXPECT_EQ(again.rows()->index(rowOf(&again, QStringLiteral("blu.map"))).data(LibraryRows::FavouriteRole), 2);
    EXPECT_EQ(again.rows()->index(rowOf(&again, QStringLiteral("grigi.map"))).data(LibraryRows::FavouriteRole), 0);
    // Unstarring the first makes the second first.
    again.Rows->setCurrentIndex(again.rows()->index(rowOf(&again, QStringLiteral("rossi.map"))));
    again.FavouriteButton->click();
    EXPECT_EQ(again.rows()->index(rowOf(&again, QStringLiteral("blu.map"))).data(LibraryRows::FavouriteRole), 1);
    again.close();

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(state.MapTable, kBlues);
    EXPECT_EQ(window->tools().undoAction->text(), "&Annulla mappa dai preferiti");
    // No second favourite any more.
    QTest::keyClick(window.get(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(takeMessages(), std::vector<MessageBoxRequest>{Refusal(
                                  QStringLiteral("Nella raccolta di mappe non c'è un preferito numero 2."))});
    EXPECT_EQ(state.MapTable, kBlues);
}

TEST_F(LibraryWindowTest, TheFolderIsChosenThroughTheDialogAndRememberedFirst)
{
    LibraryWindow* library = openLibrary();
    const QString sub = collection() + QStringLiteral("/sotto");
    platform.folders.push_back(sub);
    library->FolderButton->click();
    waitForRows(library);
    EXPECT_EQ(library->rows()->rowCount(), 1);
    EXPECT_EQ(platform.strings[QStringLiteral("RaccoltaMappe/cartelle")], (QStringList{sub, collection()}));
    EXPECT_EQ(library->RecentFolders->itemText(1), collection());
    // Annulla in the dialog keeps the folder.
    platform.folders.push_back(std::nullopt);
    library->FolderButton->click();
    EXPECT_EQ(library->folder(), sub);
}

TEST_F(LibraryWindowTest, TheFirstTimeTheInstalledMapsShow)
{
    const QString installed = pathInFolder(QStringLiteral("share/sfumatrix/maps"));
    QDir().mkpath(installed);
    WriteFile(installed + QStringLiteral("/grigi.map"), MapText(kGreys));
    window->tools().libraryAction->trigger();
    LibraryWindow* library = window->tools().libraryWindow();
    waitForRows(library);
    EXPECT_EQ(library->folder(), QDir::cleanPath(installed));
    ASSERT_EQ(library->rows()->rowCount(), 1);
    EXPECT_EQ(library->rows()->entry(0).map, kGreys);
}

// Each order of the box, then reversed: the rows follow the measure the core
// sorts by; the key count is taken only when asked for, on the reading thread.
TEST_F(LibraryWindowTest, RowsFollowTheOrderChosenAndItsReverse)
{
    LibraryWindow* library = openLibrary();
    EXPECT_LT(library->rows()->entry(0).keys.value_or(-1), 0);
    using Measure = std::function<double(const library::LibraryEntry&)>;
    const std::pair<const char*, Measure> orders[] = {
        {"Luminosità", [](const library::LibraryEntry& e) { return e.measures.lightness; }},
        {"Croma", [](const library::LibraryEntry& e) { return e.measures.chroma; }},
        {"Colori chiave", [](const library::LibraryEntry& e) { return double(e.keys.value_or(-1)); }},
    };
    for (const auto& [caption, measure] : orders) {
        library->SortChoice->setCurrentText(QString::fromUtf8(caption));
        waitForRows(library);
        for (const bool reversed : {false, true}) {
            library->Reversed->setChecked(reversed);
            ASSERT_EQ(library->rows()->rowCount(), 4);
            for (int row = 1; row < 3; ++row) { // the unreadable row stays last
                const double before = measure(library->rows()->entry(row - 1));
                const double after = measure(library->rows()->entry(row));
                EXPECT_GE(after, 0) << caption;
                EXPECT_TRUE(reversed ? before >= after : before <= after) << caption << " " << row;
            }
            EXPECT_FALSE(library->rows()->entry(3).readable());
        }
        library->Reversed->setChecked(false);
    }
}

// Every control is named for a screen reader and reached by a key of its own.
TEST_F(LibraryWindowTest, AccessKeysAreUniqueAndEveryControlIsNamed)
{
    LibraryWindow* library = openLibrary();
    QStringList keys;
    for (QWidget* child : library->findChildren<QWidget*>()) {
        QString caption;
        if (auto* label = qobject_cast<QLabel*>(child))
            caption = label->buddy() ? label->text() : QString();
        else if (auto* button = qobject_cast<QAbstractButton*>(child))
            caption = button->text();
        const qsizetype amp = caption.indexOf(QLatin1Char('&'));
        if (amp >= 0) {
            const QString key = caption.mid(amp + 1, 1).toLower();
            EXPECT_FALSE(keys.contains(key)) << caption.toStdString();
            keys << key;
        }
    }
    for (QWidget* control : std::initializer_list<QWidget*>{
             library->FolderButton, library->RecentFolders, library->Search, library->SortChoice, library->Reversed,
             library->FavouritesOnly, library->Rows, library->FavouriteButton, library->UseButton,
             library->CloseButton, library->Status})
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
    EXPECT_EQ(keys.size(), 10);
    EXPECT_EQ(window->tools().libraryAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
}

// A name or a file's name holding a terminal escape, a line end and a byte
// that is not UTF-8 shows escaped; the path kept for opening the file does not.
TEST(LibraryRowsText, NamesAndFilesShowEscapedThePathStaysAsItIs)
{
    const std::string hostile = "m\x1B[2J\n\xE0";
    const QString shown = QStringLiteral("m\\x1B[2J\\x0A\\xE0");
    library::LibraryEntry entry;
    entry.path = "/raccolta/" + hostile + ".map";
    entry.name = hostile;
    entry.format = "map";
    LibraryRows rows;
    rows.addEntries({entry});
    const QModelIndex row = rows.index(0);
    EXPECT_EQ(row.data(Qt::DisplayRole).toString(), shown);
    EXPECT_EQ(row.data(LibraryRows::FileRole).toString(), shown + QStringLiteral(".map"));
    EXPECT_EQ(row.data(Qt::ToolTipRole).toString(), QStringLiteral("/raccolta/") + shown + QStringLiteral(".map"));
    const QString spoken = row.data(Qt::AccessibleTextRole).toString();
    EXPECT_TRUE(spoken.startsWith(shown + QStringLiteral(", file ") + shown + QStringLiteral(".map"))) << spoken.toStdString();
    EXPECT_EQ(row.data(LibraryRows::PathRole).toString(), QString::fromStdString(entry.path));
}

} // namespace
} // namespace sfumatrix
