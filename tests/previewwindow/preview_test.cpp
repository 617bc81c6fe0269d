// Tests the fractal preview window: how it opens and follows the map, recolours, zooms and pans, saves a PNG,
// and where it stands.

#include "window_fixture.h"

#include "escape_count.h"
#include "fractal_canvas.h"
#include "sine_ramp.h"
#include "fractal_preview.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>

#include <optional>

namespace sfumatrix {
namespace {

using fractal::Complex;
using fractal::View;

// Opens the preview at 160 × 120 through the main window, with helpers that recompute escape
// counts and entry colours for comparison.
class PreviewTest : public WindowTest {
protected:
    FractalPreview* open() { return openPreview({160, 120}); }

    // Colour shown at a pixel of the canvas, as 0x00RRGGBB.
    static QRgb shownAt(FractalPreview* preview, int x, int y)
    {
        return preview->Canvas->image().pixel(x, y) & 0xFFFFFF;
    }

    // The escape count of the pixel the canvas shows at (x, y).
    static std::uint32_t countAt(FractalPreview* preview, int x, int y)
    {
        // Recomputes the count independently from the preview's request, so expected colours do
        // not depend on its buffers.
        const fractal::IterationRequest r = preview->request();
        return fractal::EscapeOf(r.fractal, fractal::PointAtPixel(r.view, r.size, x, y)).count;
    }

    // Packs an entry as 0x00RRGGBB, the same form shownAt returns.
    static QRgb EntryRgb(const PaletteState& state, int entry)
    {
        const MapEntry& e = state.MapTable(entry);
        return static_cast<QRgb>(e.R << 16 | e.G << 8 | e.B);
    }

    // Each queued colour answers one colour dialog opened by Command1; Command2 then builds the
    // map.
    void generate(std::initializer_list<std::uint32_t> colors)
    {
        for (std::uint32_t c : colors) {
            platform.colors.push_back(c);
            window->Command1->click();
        }
        window->Command2->click();
    }
};

TEST_F(PreviewTest, OpensFromTheStrumentiMenuModelessAndResizable)
{
    ASSERT_NE(window->tools().previewAction, nullptr);
    EXPECT_TRUE(window->tools().toolsMenu->actions().contains(window->tools().previewAction));
    EXPECT_EQ(window->tools().previewAction->text(), QStringLiteral("&Anteprima frattale"));
    FractalPreview* preview = open();
    EXPECT_TRUE(preview->isVisible());
    EXPECT_FALSE(preview->isModal());
    EXPECT_EQ(preview->windowTitle(), QStringLiteral("Anteprima frattale"));
    // Different minimum and maximum sizes mean the window can be resized.
    EXPECT_NE(preview->minimumSize(), preview->maximumSize());
    EXPECT_EQ(preview->view(), View{});
    // Opening again brings back the same window.
    window->tools().previewAction->trigger();
    EXPECT_EQ(window->tools().previewWindow(), preview);
}

TEST_F(PreviewTest, FollowsAGenerationAndAResetByRecolouringOnly)
{
    FractalPreview* preview = open();
    // A fresh map is all black.
    EXPECT_EQ(shownAt(preview, 0, 0), 0u);
    // Recorded so the test can show that generating and resetting only recolour.
    const int passes = preview->iterationPasses();

    generate({kRed, kGreen, kBlue});
    ASSERT_EQ(state.MapGenerated, kTrue);
    EXPECT_EQ(preview->iterationPasses(), passes); // only recoloured
    int checked = 0;
    for (int y = 0; y < 120; y += 7)
        for (int x = 0; x < 160; x += 7) {
            // With offset 0, the shown entry is count mod 256 + 1.
            const int entry = static_cast<int>(countAt(preview, x, y) % 256) + 1;
            ASSERT_EQ(shownAt(preview, x, y), EntryRgb(state, entry)) << x << ", " << y;
            ++checked;
        }
    // Steps of 7 give 23 columns × 18 rows = 414 pixels, so the sampling covered the whole image.
    EXPECT_GT(checked, 300);
    EXPECT_NE(shownAt(preview, 0, 0), 0u);

    // The queued Yes answers the question that Command4 asks. After the reset every sampled pixel
    // is black, with no new iteration.
    platform.messageAnswers.push_back(MsgButton::Yes);
    window->Command4->click();
    EXPECT_EQ(preview->iterationPasses(), passes);
    for (int y = 0; y < 120; y += 11)
        for (int x = 0; x < 160; x += 11)
            ASSERT_EQ(shownAt(preview, x, y), 0u);
}

TEST_F(PreviewTest, SmoothAndOffsetRecolourWithoutIterating)
{
    FractalPreview* preview = open();
    generate({kBlack, kWhite});
    const int passes = preview->iterationPasses();
    const QRgb before = shownAt(preview, 5, 5);
    // Offset 100 shifts every pixel to entry (count + 100) mod 256 + 1.
    preview->Offset->setValue(100);
    const int entry = static_cast<int>((countAt(preview, 5, 5) + 100) % 256) + 1;
    EXPECT_EQ(shownAt(preview, 5, 5), EntryRgb(state, entry));
    EXPECT_NE(shownAt(preview, 5, 5), before);
    preview->Smooth->setChecked(true);
    EXPECT_EQ(preview->iterationPasses(), passes);
}

TEST_F(PreviewTest, WheelZoomsAtThePointerDragPansDoubleClickCentres)
{
    FractalPreview* preview = open();
    const fractal::ImageSize size{160, 120};
    FractalCanvas* canvas = preview->Canvas;

    // An angle delta of (0, 120) is one upward wheel notch. It zooms by 1.25 at (40, 30), and the
    // point under the pointer stays put within 1e-12.
    QWheelEvent wheel(QPointF(40, 30), canvas->mapToGlobal(QPointF(40, 30)), {}, QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &wheel);
    const View zoomed = fractal::ZoomedAt(View{}, size, 40, 30, 1.25);
    EXPECT_EQ(preview->view(), zoomed);
    const Complex anchor = fractal::PointAtPosition(View{}, size, 40, 30);
    EXPECT_NEAR(fractal::PointAtPosition(preview->view(), size, 40, 30).re, anchor.re, 1e-12);
    EXPECT_NEAR(fractal::PointAtPosition(preview->view(), size, 40, 30).im, anchor.im, 1e-12);

    auto mouse = [&](QEvent::Type type, QPointF at, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = {}) {
        QMouseEvent event(type, at, canvas->mapToGlobal(at), Qt::LeftButton, buttons, mods);
        QApplication::sendEvent(canvas, &event);
    };
    // The drag moves by (10, -10) and then (20, -10), and each move is panned in turn.
    mouse(QEvent::MouseButtonPress, {100, 60}, Qt::LeftButton);
    mouse(QEvent::MouseMove, {110, 50}, Qt::LeftButton);
    mouse(QEvent::MouseMove, {130, 40}, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, {130, 40}, Qt::NoButton);
    const View panned = fractal::Panned(fractal::Panned(zoomed, size, 10, -10), size, 20, -10);
    EXPECT_EQ(preview->view(), panned);
    // One pixel is width / 160 on both axes. Dragging 30 right and 20 up lowers the centre by 30
    // such steps in re and by 20 in im.
    EXPECT_DOUBLE_EQ(preview->view().center.re, zoomed.center.re - 30 * zoomed.width / 160);
    EXPECT_DOUBLE_EQ(preview->view().center.im, zoomed.center.im - 20 * zoomed.width / 160);

    // A double click moves the centre to the clicked point and keeps the width.
    mouse(QEvent::MouseButtonDblClick, {20, 100}, Qt::LeftButton);
    EXPECT_EQ(preview->view().center, fractal::PointAtPosition(panned, size, 20, 100));
    EXPECT_EQ(preview->view().width, panned.width);

    preview->ResetView->click();
    EXPECT_EQ(preview->view(), View{});
    // After the reset, the test waits for the new image so no computation is still running when
    // the test ends.
    EXPECT_TRUE(WaitForPreviewImage(*preview));
}

TEST_F(PreviewTest, CtrlClickPicksTheJuliaConstant)
{
    FractalPreview* preview = open();
    FractalCanvas* canvas = preview->Canvas;
    // The point under (50, 70) in the default view, before any change.
    const Complex picked = fractal::PointAtPosition(View{}, {160, 120}, 50, 70);
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(50, 70), canvas->mapToGlobal(QPointF(50, 70)),
                      Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    QApplication::sendEvent(canvas, &click);
    // A Ctrl click switches to Julia (index 1) with the clicked point as its constant, within the
    // spin boxes' 1e-6. The view goes back to centre 0 and width 3.5.
    EXPECT_EQ(preview->FractalChoice->currentIndex(), 1);
    EXPECT_NEAR(preview->JuliaReal->value(), picked.re, 1e-6);
    EXPECT_NEAR(preview->JuliaImaginary->value(), picked.im, 1e-6);
    EXPECT_EQ(preview->request().fractal.kind, fractal::FractalKind::Julia);
    EXPECT_EQ(preview->view(), (View{{0.0, 0.0}, 3.5}));
    EXPECT_TRUE(WaitForPreviewImage(*preview));
}

TEST_F(PreviewTest, ANewerRequestReplacesAnOlderOne)
{
    FractalPreview* preview = open();
    // The slow request is replaced before it finishes; the image waited for must be the
    // 50-iteration one.
    preview->Iterations->setValue(100000); // slow...
    preview->Iterations->setValue(50);     // ...and at once replaced
    EXPECT_TRUE(WaitForPreviewImage(*preview));
    EXPECT_EQ(preview->request().fractal.iterations, 50u);
    generate({kBlack, kWhite});
    // What is shown is the 50-iteration image: c = -0.75 + 0.1i escapes at 33.
    EXPECT_EQ(shownAt(preview, 0, 0), EntryRgb(state, static_cast<int>(countAt(preview, 0, 0)) % 256 + 1));
}

TEST_F(PreviewTest, SavesAPngOfTheAskedSize)
{
    FractalPreview* preview = open();
    generate({kRed, kWhite});
    // The export size differs from the canvas, so the saved image must be computed again at 50 ×
    // 30.
    preview->ExportWidth->setValue(50);
    preview->ExportHeight->setValue(30);
    const QString path = pathInFolder(QStringLiteral("frattale.png"));
    platform.saveNames.push_back(path);
    preview->SaveImage->click();
    ASSERT_TRUE(platform.fileDialogFilters.size() >= 1);
    EXPECT_EQ(platform.fileDialogFilters.back().first().pattern, QStringLiteral("*.png"));
    const QImage saved(path, "PNG");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(50, 30));
    // The same view, at the asked size.
    fractal::IterationRequest r = preview->request();
    r.size = {50, 30};
    for (int y = 0; y < 30; y += 3)
        for (int x = 0; x < 50; x += 3) {
            const auto count = fractal::EscapeOf(r.fractal, fractal::PointAtPixel(r.view, r.size, x, y)).count;
            ASSERT_EQ(saved.pixel(x, y) & 0xFFFFFF, EntryRgb(state, static_cast<int>(count % 256) + 1));
        }
    EXPECT_TRUE(takeMessages().empty());

    // A folder that does not exist: the reason is said, nothing is written.
    platform.saveNames.push_back(pathInFolder(QStringLiteral("manca/frattale.png")));
    preview->SaveImage->click();
    const std::vector<MessageBoxRequest> messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("Non è possibile salvare l'immagine "))) << messages[0].text.toStdString();

    // The image is computed as long work the user can follow and stop;
    // stopped, it writes nothing and says nothing.
    ASSERT_FALSE(platform.progressLabels.empty());
    EXPECT_EQ(platform.progressLabels.back(), QStringLiteral("Calcolo dell'immagine di 50 × 30 pixel in corso..."));
    const QString stopped = pathInFolder(QStringLiteral("fermato.png"));
    platform.saveNames.push_back(stopped);
    // With this set the long work reports a stop. The file must not appear and no message is
    // shown.
    platform.cancelLongWork = true;
    preview->SaveImage->click();
    EXPECT_FALSE(QFileInfo::exists(stopped));
    EXPECT_TRUE(takeMessages().empty());

    // Every dialog and progress window of the export stood over the preview.
    ASSERT_EQ(platform.dialogOwners.size(), 6u);
    for (const QWidget* owner : platform.dialogOwners)
        EXPECT_EQ(owner, preview);
}

TEST_F(PreviewTest, EveryControlHasAnAccessibleName)
{
    FractalPreview* preview = open();
    for (QWidget* control : std::initializer_list<QWidget*>{
             preview->Canvas, preview->FractalChoice, preview->JuliaReal, preview->JuliaImaginary, preview->Iterations,
             preview->Smooth, preview->Offset, preview->ResetView, preview->ExportWidth, preview->ExportHeight,
             preview->SaveImage})
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
}

TEST_F(PreviewTest, RemembersWhereItStood)
{
    // A screen that holds the window whatever the machine's fonts make of it;
    // smaller screens are the fitting's business (below).
    platform.screenMetrics = {QRect(0, 0, 1600, 1200), QRect(0, 0, 1600, 1170), 1.0, {}};
    FractalPreview* preview = open();
    // expandedTo keeps the asked size from falling below what the window can show, so setGeometry
    // keeps it unchanged.
    const QSize asked = QSize(700, 500).expandedTo(preview->minimumSizeHint());
    const QPoint at(30, 40);
    preview->setGeometry(QRect(at, asked));
    // Closing stores the place. Rebuilding Form1 on the same state and platform then stands in for
    // a new run that reads it back.
    preview->close();
    window.reset(); // a new run of the program
    window = std::make_unique<Form1>(state, platform, dialogs);
    window->Form_Load();
    window->show();
    window->tools().previewAction->trigger();
    EXPECT_EQ(window->tools().previewWindow()->geometry(), QRect(at, asked));
}

TEST_F(PreviewTest, OpensWithinTheMainWindowsScreen)
{
    struct ScreenCase {
        QRect geometry;
        QRect available;
        std::optional<QRect> remembered; // where the preview stood last time
    };
    // Cases: two first openings on 800 × 600 (one with a top panel), a 640 × 480 screen, a
    // remembered place far off the screen and one off its top left.
    const std::vector<ScreenCase> cases{
        {QRect(0, 0, 800, 600), QRect(0, 0, 800, 570), std::nullopt},
        {QRect(0, 0, 800, 600), QRect(0, 24, 800, 576), std::nullopt}, // a panel at the top
        {QRect(0, 0, 640, 480), QRect(0, 0, 640, 450), std::nullopt},
        {QRect(0, 0, 800, 600), QRect(0, 0, 800, 570), QRect(2000, 1500, 1600, 1200)},
        {QRect(0, 0, 800, 600), QRect(0, 0, 800, 570), QRect(-300, -200, 600, 500)},
    };
    for (const ScreenCase& c : cases) {
        // The stored place is cleared before each case so that no case inherits the one before it.
        QSettings(QStringLiteral("Sfumatrix"), QStringLiteral("Sfumatrix")).remove(QStringLiteral("AnteprimaFrattale"));
        if (c.remembered) {
            window->tools().previewAction->trigger();
            window->tools().previewWindow()->setGeometry(*c.remembered);
            window->tools().previewWindow()->close();
        }
        window.reset(); // a new run of the program, on this screen
        platform.screenMetrics = {c.geometry, c.available, 1.0, {}};
        window = std::make_unique<Form1>(state, platform, dialogs);
        window->Form_Load();
        window->show();
        // The frame the platform draws around windows, as the real platform measures it.
        platform.screenMetrics.frame = QMargins(window->geometry().left() - window->frameGeometry().left(),
                                                window->geometry().top() - window->frameGeometry().top(),
                                                window->frameGeometry().right() - window->geometry().right(),
                                                window->frameGeometry().bottom() - window->geometry().bottom());
        window->tools().previewAction->trigger();
        FractalPreview* preview = window->tools().previewWindow();
        const QRect outer = preview->frameGeometry();
        const auto shown = [&] {
            return std::to_string(outer.x()) + "," + std::to_string(outer.y()) + " " + std::to_string(outer.width())
                + "x" + std::to_string(outer.height());
        };
        // If the minimum size plus the frame fits the available height, the whole frame must lie
        // on the screen. Otherwise its top left corner is pinned to the available area.
        if (preview->minimumSizeHint().grownBy(platform.screenMetrics.frame).height() <= c.available.height()) {
            EXPECT_TRUE(c.available.contains(outer)) << shown();
        } else { // a screen too small for the window: its top left corner stays on it
            EXPECT_EQ(outer.topLeft(), c.available.topLeft()) << shown();
        }
        // The first opening is centred horizontally, within one pixel of rounding.
        if (!c.remembered) { // the first time, centred
            EXPECT_LE(std::abs(outer.center().x() - c.available.center().x()), 1) << shown();
        }
        preview->close();
    }
}

TEST_F(PreviewTest, AScreenReaderMeetsItAsAWindowWithItsTitle)
{
    FractalPreview* preview = open();
    // Screen readers get the preview as a Window named with its title.
    QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(preview);
    ASSERT_NE(announced, nullptr);
    EXPECT_EQ(announced->role(), QAccessible::Window);
    EXPECT_EQ(announced->text(QAccessible::Name), "Anteprima frattale");
}

TEST_F(PreviewTest, EscapeClosesTheWindow)
{
    FractalPreview* preview = open();
    preview->Canvas->setFocus();
    // Escape closes only the preview; the main window stays visible.
    QTest::keyClick(preview->Canvas, Qt::Key_Escape);
    EXPECT_FALSE(preview->isVisible());
    EXPECT_TRUE(window->isVisible());
}

// "Frattale" also offers Kovesi's sine ramp, chosen by keyboard: every pixel
// shows the entry its value rounds to, whatever the view, and the preview
// cannot be saved as a location while it shows it.
TEST_F(PreviewTest, TheSineRampShowsEachPixelsEntry)
{
    // Here the map is generated before the preview opens, so the first image already uses it.
    generate({0xFF0000, 0x00FF00, 0x0000FF});
    FractalPreview* preview = open();
    ASSERT_TRUE(WaitForPreviewImage(*preview));
    // Alt+F moves the focus to the fractal combo, and End picks its last item, the sine ramp.
    QTest::keyClick(preview, Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(preview->FractalChoice->hasFocus());
    QTest::keyClick(preview->FractalChoice, Qt::Key_End);
    EXPECT_EQ(preview->request().fractal.kind, fractal::FractalKind::SineRamp);
    ASSERT_TRUE(WaitForPreviewImage(*preview));
    const fractal::ImageSize size = preview->request().size;
    for (int y = 0; y < size.height; y += 7)
        for (int x = 0; x < size.width; ++x) {
            // Each pixel shows the entry its ramp value rounds to, plus one; every pixel of every
            // seventh row is checked.
            const int entry = static_cast<int>(std::lround(fractal::SineRampValue(x, y, size))) + 1;
            ASSERT_EQ(shownAt(preview, x, y), EntryRgb(state, entry)) << x << "," << y;
        }
    // Earlier messages are discarded so that only the save's message is counted.
    takeMessages();
    // Emitting aboutToShow does what opening the menu does: it updates the action's enabled state.
    emit window->tools().colouringMenu->aboutToShow(); // as opening the menu enables it
    ASSERT_TRUE(window->tools().saveKfrAction->isEnabled());
    window->tools().saveKfrAction->trigger();
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    // The save is refused, and the message names the sine ramp.
    EXPECT_TRUE(messages[0].text.contains("rampa sinusoidale")) << messages[0].text.toStdString();
}

} // namespace
} // namespace sfumatrix
