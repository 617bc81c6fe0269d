// The preview's colour cycling, simulated view, animated GIF and pointing at
// the map, through the main window as a user reaches them.

#include "window_fixture.h"

#include "colour_vision.h"
#include "entry_marks.h"
#include "escape_count.h"
#include "fractal_canvas.h"
#include "fractal_preview.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>

#include <gif_lib.h>

#include <chrono>
#include <memory>

namespace sfumatrix {
namespace {

using namespace std::chrono_literals;

// Replaces the preview's clock with the fixture's own time, so colour cycling moves only by the
// steps a test adds to now.
class PreviewFeaturesTest : public WindowTest {
protected:
    FractalPreview* open()
    {
        FractalPreview* preview = openPreview({160, 120});
        // The preview reads the time through this lambda, so each cycleTick sees exactly the time
        // a test advanced.
        preview->setClock([this] { return now; });
        return preview;
    }

    // Each queued colour answers the colour dialog that one Command1 click opens. Command2 then
    // builds the map from those key colours.
    void generate(std::initializer_list<std::uint32_t> colors)
    {
        for (std::uint32_t c : colors) {
            platform.colors.push_back(c);
            window->Command1->click();
        }
        window->Command2->click();
    }

    // The escape count of the pixel at (x, y), iterated here on its own.
    static std::uint32_t countAt(FractalPreview* preview, int x, int y)
    {
        // Iterates the pixel again from the preview's current request, so the expected colours do
        // not depend on the preview's own buffers.
        const fractal::IterationRequest r = preview->request();
        return fractal::EscapeOf(r.fractal, fractal::PointAtPixel(r.view, r.size, x, y)).count;
    }

    // The mask drops alpha so the value compares with Rgb's 0x00RRGGBB.
    static QRgb shownAt(FractalPreview* preview, int x, int y) { return preview->Canvas->image().pixel(x, y) & 0xFFFFFF; }

    static QRgb Rgb(const MapEntry& e) { return static_cast<QRgb>(e.R << 16 | e.G << 8 | e.B); }

    static void mouse(FractalPreview* preview, QEvent::Type type, QPointF at, Qt::KeyboardModifiers mods = {})
    {
        // Move and release events hold no button; press and double click hold the left one. The
        // button that caused the event is none for a move and left otherwise.
        const Qt::MouseButtons buttons = type == QEvent::MouseMove || type == QEvent::MouseButtonRelease
            ? Qt::NoButton
            : Qt::LeftButton;
        QMouseEvent event(type, at, preview->Canvas->mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, mods);
        QApplication::sendEvent(preview->Canvas, &event);
    }

    // Starts at the clock's epoch; only the differences added by a test matter.
    std::chrono::steady_clock::time_point now{};
};

TEST_F(PreviewFeaturesTest, SpaceTogglesCyclingAndTheRotationFollowsTheClock)
{
    FractalPreview* preview = open();
    generate({kRed, kGreen, kBlue});
    // Recorded so the test can show that cycling only recolours and never iterates again.
    const int passes = preview->iterationPasses();
    preview->CycleSpeed->setValue(40);
    preview->Canvas->setFocus();
    // Space is sent to the focused canvas and toggles the Cycling box.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(preview->Canvas, &space);
    ASSERT_TRUE(preview->Cycling->isChecked());

    struct Step {
        std::chrono::milliseconds by;
        int offset;
    };
    // 40 entries a second: 25 ms an entry; fractions carry from frame to frame.
    const Step steps[] = {{10ms, 0}, {10ms, 0}, {10ms, 1}, {970ms, 40}, {6s, 24}, {125ms, 29}};
    for (const Step& step : steps) {
        now += step.by;
        preview->cycleTick();
        ASSERT_EQ(preview->Offset->value(), step.offset);
        // The shown entry is (count + offset) mod 256 + 1, always from 1 to 256.
        const int entry = static_cast<int>((countAt(preview, 9, 9) + step.offset) % 256) + 1;
        ASSERT_EQ(shownAt(preview, 9, 9), Rgb(state.MapTable(entry)));
    }
    // The direction changes from the current 29: 250 ms backwards is 10 entries, giving 19.
    preview->CycleDirection->setCurrentIndex(1); // Indietro, from where it stands
    now += 250ms;
    preview->cycleTick();
    EXPECT_EQ(preview->Offset->value(), 19); // 29.0 - 10 entries
    EXPECT_EQ(preview->iterationPasses(), passes);

    // A second Space stops the cycling.
    QApplication::sendEvent(preview->Canvas, &space);
    EXPECT_FALSE(preview->Cycling->isChecked());
}

TEST_F(PreviewFeaturesTest, TheSimulatedViewRecoloursWithoutIterating)
{
    FractalPreview* preview = open();
    generate({kRed, kGreen, kBlue, kOrange});
    const int passes = preview->iterationPasses();
    const int recolorings = preview->recolorings();
    // Combo index paired with the vision it should simulate; index 0 is left for the normal view.
    const std::pair<int, analysis::ColourVision> views[] = {{1, analysis::ColourVision::Greyscale},
                                                            {2, analysis::ColourVision::Protanopia},
                                                            {4, analysis::ColourVision::Tritanopia}};
    preview->Offset->setValue(3);
    for (auto [index, vision] : views) {
        preview->VisionChoice->setCurrentIndex(index);
        preview->VisionSeverity->setValue(60);
        // The severity box's 60 becomes the fraction 0.6 for the simulation.
        const MapTableType seen = analysis::SimulateMap(state.MapTable, vision, 0.6);
        // Pixels are sampled every 13 in both directions, with offset 3 applied to each entry.
        for (int y = 0; y < 120; y += 13)
            for (int x = 0; x < 160; x += 13) {
                const int entry = static_cast<int>((countAt(preview, x, y) + 3) % 256) + 1;
                ASSERT_EQ(shownAt(preview, x, y), Rgb(seen(entry))) << index << " at " << x << "," << y;
            }
    }
    // Recolourings grew while iteration passes did not, so the simulation works on the colours
    // alone.
    EXPECT_GT(preview->recolorings(), recolorings);
    EXPECT_FALSE(preview->VisionChoice->currentIndex() == 0);
    // Index 0 turns the simulation off: the viewed map is the real one again and severity is
    // disabled.
    preview->VisionChoice->setCurrentIndex(0);
    EXPECT_EQ(preview->viewedMap(), state.MapTable);
    EXPECT_FALSE(preview->VisionSeverity->isEnabled());
    EXPECT_EQ(preview->iterationPasses(), passes);
}

TEST_F(PreviewFeaturesTest, TheStatusLineAndTheBarShowTheEntryUnderThePointer)
{
    FractalPreview* preview = open();
    generate({kBlack, kWhite});
    preview->Offset->setValue(10);
    // (80, 60) is near -0.75 + 0i, outside the set; (120, 60) is inside the main cardioid.
    for (auto [x, y] : {std::pair{3, 4}, std::pair{80, 60}, std::pair{120, 60}}) {
        // The pointer is placed at the centre of pixel (x, y).
        mouse(preview, QEvent::MouseMove, QPointF(x + 0.5, y + 0.5));
        const std::uint32_t count = countAt(preview, x, y);
        const int entry = static_cast<int>((count + 10) % 256) + 1;
        // A count of 0 is reported as interior. For example, (120, 60) has count 0, so the entry
        // is (0 + 10) mod 256 + 1 = 11, the message checked after the loop.
        const QString expected = count == 0 ? QStringLiteral("Voce %1 · interno").arg(entry)
                                            : QStringLiteral("Voce %1 · iterazione %2").arg(entry).arg(count);
        EXPECT_EQ(preview->statusBar()->currentMessage(), expected) << x << "," << y;
        // The main window's pointed entry marker follows the preview's pointer.
        ASSERT_NE(window->tools().pointedEntry, nullptr);
        EXPECT_EQ(window->tools().pointedEntry->pointed(), entry);
    }
    EXPECT_EQ(preview->statusBar()->currentMessage(), QStringLiteral("Voce 11 · interno"));
    // Leaving the canvas clears both the status message and the pointed entry.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(preview->Canvas, &leave);
    EXPECT_EQ(preview->statusBar()->currentMessage(), QString());
    EXPECT_FALSE(window->tools().pointedEntry->pointed());
}

TEST_F(PreviewFeaturesTest, AltDoubleClickEditsTheNearerKeyAsOneStep)
{
    FractalPreview* preview = open();
    generate({kBlack, kOrange, kWhite, kBlue}); // evenly spaced: keys at 1, 86, 171, 256
    const PaletteState before = state;
    const QString undoBefore = window->tools().undoAction->text();
    const QPointF at(3.5, 4.5);
    // With offset 0 the pixel's entry is count mod 256 + 1.
    const int entry = static_cast<int>(countAt(preview, 3, 4) % 256) + 1;
    // Requiring the entry to lie strictly between keys 1 and 86 makes the nearer key computable
    // from the two distances.
    ASSERT_GT(entry, 1);
    ASSERT_LT(entry, 86);
    // Ties go to key 1. For example, entry 40 gives 39 <= 46, so key 1; entry 50 gives 49 > 36, so
    // key 2.
    const int key = entry - 1 <= 86 - entry ? 1 : 2;

    // An Alt click only selects the range between the keys around the entry.
    mouse(preview, QEvent::MouseButtonPress, at, Qt::AltModifier);
    mouse(preview, QEvent::MouseButtonRelease, at, Qt::AltModifier);
    EXPECT_EQ(window->tools().pointedEntry->selection(), (std::optional(std::pair{1, 86})));
    EXPECT_EQ(state, before); // a click only selects
    platform.colors.push_back(kGreen);
    // The Alt double click opens the colour dialog, which takes the queued green; the empty queue
    // proves it was asked.
    mouse(preview, QEvent::MouseButtonDblClick, at, Qt::AltModifier);
    mouse(preview, QEvent::MouseButtonRelease, at, Qt::AltModifier);
    ASSERT_TRUE(platform.colors.empty());

    EXPECT_EQ(keyColorValues()[static_cast<std::size_t>(key - 1)], kGreen);
    EXPECT_NE(state.MapTable, before.MapTable);
    EXPECT_EQ(preview->shownMap(), state.MapTable); // shown at once
    // The undo text names the edited key, and one undo restores the whole earlier state and the
    // shown map, so the edit is a single step.
    EXPECT_EQ(window->tools().undoAction->text(), QStringLiteral("&Annulla modifica del colore chiave %1").arg(key));
    window->tools().undoAction->trigger();
    EXPECT_EQ(state, before);
    EXPECT_EQ(window->tools().undoAction->text(), undoBefore);
    EXPECT_EQ(preview->shownMap(), before.MapTable);
}

TEST_F(PreviewFeaturesTest, TheEntrysMenuSelectsAndEditsAsAltClicksDo)
{
    FractalPreview* preview = open();
    generate({kBlack, kOrange, kWhite, kBlue}); // evenly spaced: keys at 1, 86, 171, 256
    const QPointF at(3.5, 4.5);
    const int entry = static_cast<int>(countAt(preview, 3, 4) % 256) + 1;
    ASSERT_LT(entry, 86);
    // The menu built for the point has two actions: select the entry, and edit its nearer key.
    QMenu* menu = preview->entryMenu(at);
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("&Scegli la voce %1").arg(entry));
    actions[0]->trigger();
    EXPECT_EQ(window->tools().pointedEntry->selection(), (std::optional(std::pair{1, 86})));
    platform.colors.push_back(kGreen);
    actions[1]->trigger();
    ASSERT_TRUE(platform.colors.empty()); // the colour dialog was asked
    EXPECT_EQ(window->tools().undoAction->text(), QStringLiteral("&Annulla modifica del colore chiave %1").arg(entry - 1 <= 86 - entry ? 1 : 2));
    // The test deletes the menu it was given.
    delete menu;

    // A right-click on the picture asks for the same menu.
    QSignalSpy asked(preview->Canvas, &FractalCanvas::entryMenuRequested);
    QContextMenuEvent right(QContextMenuEvent::Mouse, QPoint(3, 4), preview->Canvas->mapToGlobal(QPoint(3, 4)));
    QApplication::sendEvent(preview->Canvas, &right);
    ASSERT_EQ(asked.size(), 1);
    // The integer position (3, 4) arrives as the pixel centre (3.5, 4.5), the same point the menu
    // above was built for.
    EXPECT_EQ(asked.first().at(0).toPointF(), at);
    // Closes any popup the request opened, so it does not stay up.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

TEST_F(PreviewFeaturesTest, AltDoubleClickWithoutKeysIsRefused)
{
    // Nothing is generated here, so there are no key colours to edit and the edit is refused with
    // a message.
    FractalPreview* preview = open();
    mouse(preview, QEvent::MouseButtonDblClick, {3.5, 4.5}, Qt::AltModifier);
    const std::vector<MessageBoxRequest> messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Per modificare un colore chiave dall'anteprima servono almeno 2 "
                                               "colori chiave."));
    // Undo stays disabled because the refusal changed nothing.
    EXPECT_FALSE(window->tools().undoAction->isEnabled());
}

TEST_F(PreviewFeaturesTest, SavesOneCycleAsAnAnimatedGif)
{
    FractalPreview* preview = open();
    generate({kRed, kWhite, kBlue});
    preview->Smooth->setChecked(true);
    preview->Offset->setValue(20);
    const QString path = pathInFolder(QStringLiteral("ciclo.gif"));
    // The settings dialog answers 32 × 24 pixels in 4 frames. Four frames over a 256-entry cycle
    // advance 64 entries each.
    dialogs.cycleGifs.push_back(CycleGifSettings{32, 24, 4, 7});
    platform.saveNames.push_back(path);
    preview->SaveAnimation->click();
    ASSERT_EQ(dialogs.cycleGifRequests.size(), 1u);
    EXPECT_TRUE(dialogs.cycleGifRequests[0].smooth);
    EXPECT_EQ(platform.fileDialogFilters.back().front().pattern, QStringLiteral("*.gif"));
    EXPECT_TRUE(takeMessages().empty());

    int error = 0;
    // The deleter closes the file even when an ASSERT ends the test early. A null pointer means
    // the file could not be opened.
    std::unique_ptr<GifFileType, void (*)(GifFileType*)> gif(DGifOpenFileName(path.toLocal8Bit().constData(), &error),
                                                             [](GifFileType* g) {
                                                                 int e = 0;
                                                                 DGifCloseFile(g, &e);
                                                             });
    ASSERT_NE(gif, nullptr);
    // DGifSlurp reads every frame and its raster into memory.
    ASSERT_EQ(DGifSlurp(gif.get()), GIF_OK);
    EXPECT_EQ(gif->SWidth, 32);
    EXPECT_EQ(gif->SHeight, 24);
    ASSERT_EQ(gif->ImageCount, 4);
    fractal::IterationRequest request = preview->request();
    request.size = {32, 24};
    for (int frame = 0; frame < 4; ++frame) {
        const SavedImage& image = gif->SavedImages[frame];
        // A frame's own colour table is used when it has one; otherwise the file's global table is
        // used.
        const ColorMapObject* table = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        // Every fifth pixel is checked: i % 32 is the column and i / 32 is the row.
        for (int i = 0; i < 32 * 24; i += 5) {
            const std::uint32_t count
                = fractal::EscapeOf(request.fractal, fractal::PointAtPixel(request.view, request.size, i % 32, i / 32))
                      .count;
            // Each frame shows the entry moved by the offset of 20 plus 64 for every earlier
            // frame.
            const MapEntry& e = state.MapTable(static_cast<int>((count + 20 + 64 * frame) % 256) + 1);
            const GifColorType c = table->Colors[image.RasterBits[i]];
            ASSERT_EQ((std::tuple{c.Red, c.Green, c.Blue}),
                      (std::tuple<GifByteType, GifByteType, GifByteType>(e.R, e.G, e.B)))
                << frame << " " << i;
        }
    }

    // Annulla in the dialog writes nothing.
    dialogs.cycleGifs.push_back(std::nullopt);
    preview->SaveAnimation->click();
    EXPECT_TRUE(platform.saveNames.empty());

    // A place that cannot be written is named with the reason.
    const QString nowhere = pathInFolder(QStringLiteral("manca/ciclo.gif"));
    dialogs.cycleGifs.push_back(CycleGifSettings{8, 6, 2, 4});
    platform.saveNames.push_back(nowhere);
    preview->SaveAnimation->click();
    const std::vector<MessageBoxRequest> messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("Non è possibile salvare l'animazione %1\n").arg(nowhere)))
        << messages[0].text.toStdString();
    EXPECT_EQ(messages[0].title, QStringLiteral("Attenzione"));
}

TEST_F(PreviewFeaturesTest, TheUsageOfTheEntriesFollowsTheRotation)
{
    FractalPreview* preview = open();
    std::vector<EntryUsage> sent;
    // Every usage the preview sends is collected, so the test can count emissions.
    QObject::connect(preview, &FractalPreview::usageChanged, [&](const EntryUsage& usage) { sent.push_back(usage); });
    // One offset change sends exactly one usage, equal to what the preview reports.
    preview->Offset->setValue(7);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.back(), preview->usage());
    std::uint64_t pixels = 0;
    for (std::uint32_t n : sent.back())
        pixels += n;
    // Each pixel is counted in one entry: 160 × 120 = 19200.
    EXPECT_EQ(pixels, 160u * 120u);
    // The top left corner escapes at once: its entry is used.
    const int entry = static_cast<int>((countAt(preview, 0, 0) + 7) % 256) + 1;
    EXPECT_GT(sent.back()[static_cast<std::size_t>(entry - 1)], 0u);
    preview->Offset->setValue(8);
    ASSERT_EQ(sent.size(), 2u);
    // Raising the offset by one moves each pixel to the next entry. The count of entry e at offset
    // 7 appears at index e mod 256 at offset 8, so entry 256 wraps to index 0.
    EXPECT_EQ(sent[1][static_cast<std::size_t>(entry % 256)], sent[0][static_cast<std::size_t>(entry - 1)]);
}

} // namespace
} // namespace sfumatrix
