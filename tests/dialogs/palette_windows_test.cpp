// The palette windows as the real dialogs open them: modal, every map on
// trial, the map on OK and nothing on Annulla; the picture's file dialog and
// its refusals open over the picture's window.

#include "qt_dialogs.h"
#include "qt_platform.h"

#include "color_adjust_dialog.h"
#include "image_palette_dialog.h"
#include "random_palette_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace sfumatrix {
namespace {

// Returns the dialog now shown modally, cast to Window, or null when none is open or it is of
// another type. The tests call it from a zero-delay timer armed just before a blocking ask call,
// so the callback runs inside that dialog's own event loop and finds it active.
template <typename Window>
Window* OpenWindow()
{
    return qobject_cast<Window*>(QApplication::activeModalWidget());
}

// Keeps every map handed to the trial callback, in order. The lambda captures this, so the Tried
// must outlive the ask call it is given to.
struct Tried {
    std::vector<MapTableType> maps;
    Dialogs::TrialMap trial() { return [this](const MapTableType& map) { maps.push_back(map); }; }
};

// Entries 1 to kMapEntries: red rises from 0, green stays 40, blue falls from 255. For example, k
// = 1 gives {0, 40, 255} and k = 2 gives {1, 40, 254}, so a hue turn has colours to change.
MapTableType Ramp()
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map(k) = MapEntry{static_cast<std::int16_t>(k - 1), 40, static_cast<std::int16_t>(256 - k)};
    return map;
}

TEST(PaletteWindows, OkGivesTheLastMapTried)
{
    QtPlatform platform;
    QtDialogs dialogs(platform);
    Tried random;
    // Armed before askRandomPalette blocks. A failed ASSERT here only leaves the lambda, and the
    // checks after the call then fail.
    QTimer::singleShot(0, [] {
        auto* window = OpenWindow<RandomPaletteDialog>();
        ASSERT_NE(window, nullptr);
        // Drawing another seed tries a second map, and OK must hand back that one rather than the
        // first.
        window->Another->click();
        window->Buttons->button(QDialogButtonBox::Ok)->click();
    });
    const std::optional<MapTableType> drawn = dialogs.askRandomPalette(random.trial());
    ASSERT_TRUE(drawn);
    ASSERT_EQ(random.maps.size(), 2u); // as it opened, and the new seed's
    EXPECT_EQ(*drawn, random.maps.back());

    Tried adjusted;
    QTimer::singleShot(0, [] {
        auto* window = OpenWindow<ColorAdjustDialog>();
        ASSERT_NE(window, nullptr);
        // Changing the hue field tries the turned map at once, before OK is pressed.
        window->Hue.field->setValue(120);
        window->Buttons->button(QDialogButtonBox::Ok)->click();
    });
    const std::optional<MapTableType> turned = dialogs.askAdjustedPalette(Ramp(), adjusted.trial());
    design::Adjustment hue;
    hue.hueDegrees = 120;
    ASSERT_TRUE(turned);
    EXPECT_EQ(*turned, design::AdjustedMap(Ramp(), hue));
    // The map as opened is tried first, unchanged, then the turned one. No extra trial follows OK.
    EXPECT_EQ(adjusted.maps, (std::vector<MapTableType>{Ramp(), *turned}));
}

TEST(PaletteWindows, AnnullaGivesNothing)
{
    QtPlatform platform;
    QtDialogs dialogs(platform);
    Tried tried;
    // Cancel is pressed through the button box for one window and through reject() for the other;
    // both must give an empty optional.
    QTimer::singleShot(0, [] { OpenWindow<ColorAdjustDialog>()->Buttons->button(QDialogButtonBox::Cancel)->click(); });
    EXPECT_FALSE(dialogs.askAdjustedPalette(Ramp(), tried.trial()));
    QTimer::singleShot(0, [] { OpenWindow<RandomPaletteDialog>()->reject(); });
    EXPECT_FALSE(dialogs.askRandomPalette(tried.trial()));
}

// "Apri immagine..." opens the file dialog for pictures over the picture's
// window; a file that is no picture is refused there, naming it.
TEST(PaletteWindows, ThePicturesFileDialogAndItsRefusalOpenOverThePicturesWindow)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("finta.png");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("non sono un'immagine\n");
    }
    QtPlatform platform;
    QtDialogs dialogs(platform);
    Tried tried;
    QString filter;
    QWidget* fileDialogParent = nullptr;
    QString refusal;
    QWidget* refusalParent = nullptr;
    ImagePaletteDialog* pictureWindow = nullptr;
    // Each nested timer is armed before the click or accept that opens the next modal loop, so it
    // fires once that dialog is showing. The order is picture window, file dialog, refusal box,
    // then rejecting the picture window.
    QTimer::singleShot(0, [&] {
        pictureWindow = OpenWindow<ImagePaletteDialog>();
        ASSERT_NE(pictureWindow, nullptr);
        QTimer::singleShot(0, [&] {
            auto* files = OpenWindow<QFileDialog>();
            ASSERT_NE(files, nullptr);
            filter = files->selectedNameFilter();
            fileDialogParent = files->parentWidget();
            // Types the path into the file-name field of Qt's widget-based file dialog, found by
            // its object name, so accepting picks that file.
            files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            static_cast<QDialog*>(files)->accept();
            QTimer::singleShot(0, [&] {
                auto* message = OpenWindow<QMessageBox>();
                ASSERT_NE(message, nullptr);
                refusal = message->text();
                refusalParent = message->parentWidget();
                message->accept();
                // Once the refusal is dismissed, rejecting the picture window ends askImagePalette
                // with nothing.
                QTimer::singleShot(0, [&] { pictureWindow->reject(); });
            });
        });
        // The click comes after the inner timer is armed, so that timer runs inside the file
        // dialog's loop.
        pictureWindow->Open->click();
    });
    EXPECT_FALSE(dialogs.askImagePalette(tried.trial()));
    EXPECT_EQ(filter, "Immagini (*.png *.jpg *.jpeg)");
    // Only addresses are compared, so this holds even though the window is closed by now.
    EXPECT_EQ(fileDialogParent, pictureWindow);
    EXPECT_EQ(refusalParent, pictureWindow);
    EXPECT_EQ(refusal.toStdString(), QStringLiteral("Non è possibile aprire l'immagine %1.\nIl file non è un'immagine PNG o JPEG.")
                                         .arg(path)
                                         .toStdString());
    // The refused file never produced a map, so nothing was tried.
    EXPECT_TRUE(tried.maps.empty());
}

} // namespace
} // namespace sfumatrix
