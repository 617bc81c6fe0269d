// The colouring panel through the main window, with real keys and pointer
// events: what it changes in the preview, and what it remembers.

#include "window_fixture.h"

#include "colouring.h"
#include "colouring_state.h"
#include "colouring_window.h"
#include "escape_count.h"
#include "fractal_canvas.h"
#include "fractal_preview.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <gif_lib.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <set>
#include <tuple>

namespace sfumatrix {
namespace {

// Drives the panel through the main window. Shared state, the fake platform and the dialogs come
// from WindowTest.
class ColouringWindowTest : public WindowTest {
protected:
    // The action opens the panel; the panel is fetched only after the action has been triggered.
    ColouringWindow* openPanel()
    {
        window->tools().colouringPanelAction->trigger();
        ColouringWindow* panel = window->tools().colouringWindow();
        EXPECT_NE(panel, nullptr);
        return panel;
    }

    // The one model that both the panel and the preview read and change.
    const colouring::Model& model() { return window->tools().colouring().model(); }

    // What the core paints for the preview's kept counts under the shared model.
    std::vector<colouring::Rgb> expectedPicture(FractalPreview* preview)
    {
        // Needs a preview that has already kept its escape image.
        const fractal::EscapeImage& kept = *preview->escapeImage();
        // Only the escape counts and their fractions are filled in; the other fields stay default.
        colouring::Counts counts;
        counts.width = kept.size.width;
        counts.height = kept.size.height;
        counts.escape = {kept.counts.data(), kept.counts.size()};
        counts.fraction = {kept.fractions.data(), kept.fractions.size()};
        // Measured before painting, because the histogram and stretched transfers need figures
        // from the whole image.
        const colouring::ImageData image = colouring::ImageData::Measure(model(), counts);
        std::vector<colouring::Rgb> out(counts.pixels());
        // Uses the program's map table with the model's choice of table, as the preview does.
        colouring::ColourImage(model(), colouring::MapPalette(state.MapTable, model().table), counts, image, out);
        return out;
    }

    // The pixels that differ from the core's, as a count.
    int differences(FractalPreview* preview)
    {
        const std::vector<colouring::Rgb> expected = expectedPicture(preview);
        // Only the low 24 bits are compared, so alpha is ignored. Indexing by y times the shown
        // width expects the canvas image to match the counts' size.
        const QImage shown = preview->Canvas->image();
        int differ = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                differ += (shown.pixel(x, y) & 0xFFFFFF)
                    != expected[static_cast<std::size_t>(y) * static_cast<std::size_t>(shown.width()) + x];
        return differ;
    }

    // Queues each colour on the fake platform just before one Command1 click, one colour per
    // click, then clicks Command2 once.
    void generate(std::initializer_list<std::uint32_t> colors)
    {
        for (std::uint32_t c : colors) {
            platform.colors.push_back(c);
            window->Command1->click();
        }
        window->Command2->click();
    }

    // Ctrl+A selects the old text so that typing replaces it, and Return commits the value.
    static void typeNumber(QAbstractSpinBox* box, const QString& text)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
};

TEST_F(ColouringWindowTest, KfPresetAndTransfersRecolourTheKeptCountsWhileOnlyTheRadiusIterates)
{
    generate({kRed, kWhite, kBlue, kGreen});
    FractalPreview* preview = openPreview({160, 120});
    ColouringWindow* panel = openPanel();

    // The KF preset's radius first: new counts, iterated again.
    int passes = preview->iterationPasses();
    // The escape radius changes the counts themselves, so the preview must iterate again and its
    // pass count must grow.
    typeNumber(panel->Radius, QStringLiteral("10000"));
    EXPECT_EQ(model().radius, 10000.0);
    EXPECT_EQ(preview->request().fractal.escapeRadius, 10000.0);
    EXPECT_TRUE(preview->rendering());
    ASSERT_TRUE(WaitForPreviewImage(*preview));
    EXPECT_GT(preview->iterationPasses(), passes);

    passes = preview->iterationPasses();
    // The key picks the preset by its first letter. Since the radius already matches, this must
    // recolour only, which the pass check at the end confirms.
    QTest::keyClick(panel->Preset, Qt::Key_K); // "Kalles Fraktaler", the radius already its own
    EXPECT_EQ(model(), colouring::KfPreset());
    EXPECT_EQ(differences(preview), 0);
    // The preview's own controls show the model: continuous and blended, in 1024ths.
    EXPECT_TRUE(preview->Smooth->isChecked());
    // 1024 offsets, from 0 to 1023.
    EXPECT_EQ(preview->Offset->maximum(), 1023);

    // Each key moves the combo from where the last one left it: down one item, to the last item,
    // then up one item. Every step must recolour the kept counts on the table that stays the same.
    const struct {
        Qt::Key key;
        colouring::Transfer transfer;
    } transfers[] = {{Qt::Key_Down, colouring::Transfer::sqrt},
                     {Qt::Key_End, colouring::Transfer::histogram},
                     {Qt::Key_Up, colouring::Transfer::stretched}};
    for (const auto& [key, transfer] : transfers) {
        const int recolorings = preview->recolorings();
        QTest::keyClick(panel->TransferChoice, key);
        ASSERT_EQ(model().transfer, transfer);
        EXPECT_EQ(model().table, colouring::Table::kf);
        EXPECT_GT(preview->recolorings(), recolorings);
        EXPECT_EQ(differences(preview), 0) << static_cast<int>(transfer);
    }
    // Any change away from a preset shows the custom item.
    EXPECT_EQ(panel->Preset->currentIndex(), ColouringWindow::customPreset);
    // No iteration since the preset was chosen: the transfers only recoloured.
    EXPECT_EQ(preview->iterationPasses(), passes);
}

TEST_F(ColouringWindowTest, DraggingTheRotationRecoloursAsThePointerMoves)
{
    generate({kRed, kWhite, kBlue});
    FractalPreview* preview = openPreview({160, 120});
    ColouringWindow* panel = openPanel();
    panel->resize(520, 420);
    QSlider* slider = panel->OffsetSlider;
    // Finds the handle's centre so that the press grabs the handle and starts a drag, rather than
    // paging the slider.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = option.sliderValue = slider->value();
    const QPointF handle
        = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
    // A move event carries no button of its own while the left button is held. Presses and
    // releases name the left button.
    const auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, slider->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(slider, &event);
    };
    const int passes = preview->iterationPasses();
    send(QEvent::MouseButtonPress, handle, Qt::LeftButton);
    double last = model().offset;
    // Moves a quarter, then half, of the slider's width to the right; the offset must rise at each
    // move.
    for (const double step : {slider->width() / 4.0, slider->width() / 2.0}) {
        const int recolorings = preview->recolorings();
        send(QEvent::MouseMove, handle + QPointF(step, 0), Qt::LeftButton);
        // Still held: the rotation and the picture follow already.
        EXPECT_TRUE(slider->isSliderDown());
        EXPECT_GT(model().offset, last);
        // The model's offset equals the slider's value exactly, and the preview's own offset
        // control matches it.
        EXPECT_EQ(model().offset, slider->value());
        EXPECT_EQ(preview->Offset->value(), slider->value());
        EXPECT_GT(preview->recolorings(), recolorings);
        EXPECT_EQ(differences(preview), 0);
        last = model().offset;
    }
    // Dragging only recolours: the pass count is unchanged.
    send(QEvent::MouseButtonRelease, handle + QPointF(slider->width() / 2.0, 0), Qt::NoButton);
    EXPECT_EQ(preview->iterationPasses(), passes);

    // The preview's rotation turns the panel's.
    preview->Offset->setValue(3);
    EXPECT_EQ(panel->Offset->value(), 3);
    EXPECT_EQ(slider->value(), 3);
}

TEST_F(ColouringWindowTest, TheGifIsRefusedWhereTheColouringPaintsNoEntry)
{
    FractalPreview* preview = openPreview({160, 120});
    ColouringWindow* panel = openPanel();
    const struct {
        QWidget* control;
        Qt::Key key;
    } choices[] = {{panel->TableChoice, Qt::Key_Down}, {panel->OwnInterior, Qt::Key_Space}};
    for (const auto& [control, key] : choices) {
        // Resets the model to MapsPreset each time, so each case differs by one change.
        window->tools().colouring().setModel(colouring::MapsPreset());
        QTest::keyClick(control, key);
        ASSERT_NE(model(), colouring::MapsPreset());
        preview->SaveAnimation->click();
        const std::vector<MessageBoxRequest> messages = takeMessages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("L'animazione GIF mostra solo le 256 voci della mappa")))
            << messages[0].text.toStdString();
        // The refusal comes before the GIF dialog: no request is recorded.
        EXPECT_TRUE(dialogs.cycleGifRequests.empty()); // nothing asked, nothing iterated
    }
}

TEST_F(ColouringWindowTest, TheUsageCountsTheEntriesThePixelsArePaintedWith)
{
    FractalPreview* preview = openPreview({160, 120});
    ColouringWindow* panel = openPanel();
    std::vector<EntryUsage> sent;
    // Records every usage the preview emits; the last one is the current usage.
    QObject::connect(preview, &FractalPreview::usageChanged, [&](const EntryUsage& usage) { sent.push_back(usage); });
    QTest::keyClick(panel->TransferChoice, Qt::Key_Down); // square root
    ASSERT_EQ(model().transfer, colouring::Transfer::sqrt);
    ASSERT_FALSE(sent.empty());

    // Each pixel's count iterated here, its entry the square root's floor.
    EntryUsage expected{};
    const fractal::IterationRequest r = preview->request();
    for (int y = 0; y < r.size.height; ++y)
        for (int x = 0; x < r.size.width; ++x) {
            const std::uint32_t n = fractal::EscapeOf(r.fractal, fractal::PointAtPixel(r.view, r.size, x, y)).count;
            ++expected[static_cast<std::size_t>(std::floor(std::sqrt(static_cast<double>(n)))) % 256];
        }
    EXPECT_EQ(sent.back(), expected);
    EXPECT_EQ(preview->usage(), expected);

    // The status line names the same entry under the pointer.
    const QPointF corner(0.5, 0.5);
    QMouseEvent move(QEvent::MouseMove, corner, preview->Canvas->mapToGlobal(corner), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(preview->Canvas, &move);
    const std::uint32_t n = fractal::EscapeOf(r.fractal, fractal::PointAtPixel(r.view, r.size, 0, 0)).count;
    // The status line numbers entries from 1.
    const int entry = static_cast<int>(std::floor(std::sqrt(static_cast<double>(n)))) % 256 + 1;
    EXPECT_EQ(preview->statusBar()->currentMessage(), QStringLiteral("Voce %1 · iterazione %2").arg(entry).arg(n));
}

TEST_F(ColouringWindowTest, TheGifTakesEachPixelsWholeEntryUnderTheModel)
{
    generate({kRed, kWhite, kBlue});
    FractalPreview* preview = openPreview({160, 120});
    ColouringWindow* panel = openPanel();
    QTest::keyClick(panel->TransferChoice, Qt::Key_Down); // square root
    // Blending is on, yet every GIF pixel must still be one whole table entry.
    QTest::keyClick(panel->Blend, Qt::Key_Space); // lost in the GIF, as the dialog says
    ASSERT_EQ(model().transfer, colouring::Transfer::sqrt);
    ASSERT_TRUE(model().blend);
    const QString path = pathInFolder(QStringLiteral("radice.gif"));
    // Queues dialog answers: a 32 by 24 picture in 2 frames, which the checks below rely on.
    dialogs.cycleGifs.push_back(CycleGifSettings{32, 24, 2, 7});
    // The queued name answers the save dialog, so the GIF is written here.
    platform.saveNames.push_back(path);
    preview->SaveAnimation->click();
    EXPECT_TRUE(takeMessages().empty());
    ASSERT_EQ(dialogs.cycleGifRequests.size(), 1u);
    // The blended model reaches the request as smooth.
    EXPECT_TRUE(dialogs.cycleGifRequests[0].smooth);

    int error = 0;
    // Closes the file with giflib's DGifCloseFile when the pointer goes out of scope. A failed
    // open leaves null, which the assertion below stops on.
    std::unique_ptr<GifFileType, void (*)(GifFileType*)> gif(DGifOpenFileName(path.toLocal8Bit().constData(), &error),
                                                             [](GifFileType* g) {
                                                                 int e = 0;
                                                                 DGifCloseFile(g, &e);
                                                             });
    ASSERT_NE(gif, nullptr);
    // Reads every frame's raster and colour table into SavedImages.
    ASSERT_EQ(DGifSlurp(gif.get()), GIF_OK);
    ASSERT_EQ(gif->ImageCount, 2);
    fractal::IterationRequest request = preview->request();
    request.size = {32, 24};
    // The two frames split the 256 entries, so frame 1 starts 128 entries on. For example, root 26
    // in frame 1 is entry (26 + 128) mod 256 + 1 = 155.
    for (int frame = 0; frame < 2; ++frame) {
        const SavedImage& image = gif->SavedImages[frame];
        // A frame's own colour map if it has one, otherwise the file's global colour map.
        const ColorMapObject* table = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        for (int i = 0; i < 32 * 24; ++i) {
            const std::uint32_t n
                = fractal::EscapeOf(request.fractal, fractal::PointAtPixel(request.view, request.size, i % 32, i / 32))
                      .count;
            const auto root = static_cast<int>(std::floor(std::sqrt(static_cast<double>(n))));
            const MapEntry& e = state.MapTable((root + 128 * frame) % 256 + 1);
            const GifColorType c = table->Colors[image.RasterBits[i]];
            ASSERT_EQ((std::tuple{c.Red, c.Green, c.Blue}),
                      (std::tuple<GifByteType, GifByteType, GifByteType>(e.R, e.G, e.B)))
                << frame << " " << i;
        }
    }
}

TEST_F(ColouringWindowTest, WithKfsTableTheCycleTurnsWholeEntriesInItsOwnSteps)
{
    FractalPreview* preview = openPreview({160, 120});
    // A fake clock, moved by hand, so that each cycleTick sees exactly one more second.
    std::chrono::steady_clock::time_point now{};
    preview->setClock([&] { return now; });
    ColouringWindow* panel = openPanel();
    // Switching table raises the offset's maximum to 1023.
    QTest::keyClick(panel->TableChoice, Qt::Key_Down);
    ASSERT_EQ(model().table, colouring::Table::kf);
    EXPECT_EQ(preview->Offset->maximum(), 1023);
    preview->Cycling->setChecked(true);
    for (int second = 1; second <= 3; ++second) {
        now += std::chrono::milliseconds(1000);
        preview->cycleTick();
        // 32 entries a second, four steps of KF's table each.
        EXPECT_EQ(model().offset, (32 * 4 * second) % 1024);
        EXPECT_EQ(panel->Offset->value(), (32 * 4 * second) % 1024);
    }
    // Turned off so that no later tick moves the offset.
    preview->Cycling->setChecked(false);
}

TEST_F(ColouringWindowTest, TheUsersOwnSettingsComeBackInANewSession)
{
    ColouringWindow* panel = openPanel();
    QTest::keyClick(panel->TransferChoice, Qt::Key_End);
    QTest::keyClick(panel->CountChoice, Qt::Key_Down);
    // The comma is the decimal separator the spin box reads here; the value becomes 2.5.
    typeNumber(panel->Density, QStringLiteral("2,5"));
    EXPECT_EQ(panel->Preset->currentIndex(), ColouringWindow::customPreset);
    const colouring::Model own = model();
    EXPECT_EQ(own.iterationsPerUnit, 2.5);
    EXPECT_EQ(own.count, colouring::Count::continuous);
    // Closing the panel and destroying the window leaves only the fake platform, so the custom
    // settings must come back through it.
    panel->close();
    window.reset();

    // A new session starts from the .map programs' rule; "Personalizzata" brings the settings back.
    ColouringState colouring;
    ColouringWindow again(colouring, platform);
    EXPECT_EQ(again.Preset->currentIndex(), ColouringWindow::mapsPreset);
    // End picks the last preset item, the custom one, which restores the model saved above.
    QTest::keyClick(again.Preset, Qt::Key_End);
    EXPECT_EQ(colouring.model(), own);
    EXPECT_EQ(again.TransferChoice->currentIndex(), static_cast<int>(colouring::Transfer::histogram));
}

TEST_F(ColouringWindowTest, EachControlIsNamedAndReachedByAKeyOfItsOwn)
{
    ColouringWindow* panel = openPanel();
    std::set<QChar> keys;
    // Takes the letter after the first '&', in lower case. A duplicate fails to insert and is
    // reported; a text without '&', or ending in '&', is skipped.
    const auto take = [&](const QString& text) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        if (at < 0 || at + 1 >= text.size())
            return;
        EXPECT_TRUE(keys.insert(text.at(at + 1).toLower()).second) << text.toStdString();
    };
    int labelled = 0;
    for (QLabel* label : panel->findChildren<QLabel*>())
        if (label->buddy()) {
            take(label->text());
            ++labelled;
        }
    for (QAbstractButton* button : panel->findChildren<QAbstractButton*>())
        take(button->text());
    // Seven labels with buddies; with the buttons' keys, eleven distinct keys in all.
    EXPECT_EQ(labelled, 7);
    EXPECT_EQ(keys.size(), 11u);
    for (QWidget* control : panel->findChildren<QWidget*>()) {
        if (control->focusPolicy() != Qt::NoFocus && control->isVisibleTo(panel)
            && !control->inherits("QLineEdit")) { // a spin box's own editor
            EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
        }
    }

    // Alt and a label's key reach its control.
    panel->show();
    QApplication::setActiveWindow(panel);
    QTest::keyClick(panel, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), panel->TransferChoice);
    QTest::keyClick(panel, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), panel->OffsetSlider);
}

} // namespace
} // namespace sfumatrix
