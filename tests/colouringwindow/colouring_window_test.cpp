// The colouring panel through the main window, with real keys and pointer
// events: what it changes in the preview, and what it remembers.

#include "window_fixture.h"

#include "colouring.h"
#include "colouring_state.h"
#include "colouring_window.h"
#include "escape_count.h"
#include "fractal_canvas.h"
#include "fractal_preview.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <cmath>

namespace sfumatrix {
namespace {

class ColouringWindowTest : public WindowTest {
protected:
    ColouringWindow* openPanel()
    {
        window->tools().colouringPanelAction->trigger();
        ColouringWindow* panel = window->tools().colouringWindow();
        EXPECT_NE(panel, nullptr);
        return panel;
    }

    const colouring::Model& model() { return window->tools().colouring().model(); }

    // What the core paints for the preview's kept counts under the shared model.
    std::vector<colouring::Rgb> expectedPicture(FractalPreview* preview)
    {
        const fractal::EscapeImage& kept = *preview->escapeImage();
        colouring::Counts counts;
        counts.width = kept.size.width;
        counts.height = kept.size.height;
        counts.escape = {kept.counts.data(), kept.counts.size()};
        counts.fraction = {kept.fractions.data(), kept.fractions.size()};
        const colouring::ImageData image = colouring::ImageData::Measure(model(), counts);
        std::vector<colouring::Rgb> out(counts.pixels());
        colouring::ColourImage(model(), colouring::MapPalette(state.MapTable, model().table), counts, image, out);
        return out;
    }

    // The pixels that differ from the core's, as a count.
    int differences(FractalPreview* preview)
    {
        const std::vector<colouring::Rgb> expected = expectedPicture(preview);
        const QImage shown = preview->Canvas->image();
        int differ = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                differ += (shown.pixel(x, y) & 0xFFFFFF)
                    != expected[static_cast<std::size_t>(y) * static_cast<std::size_t>(shown.width()) + x];
        return differ;
    }

    void generate(std::initializer_list<std::uint32_t> colors)
    {
        for (std::uint32_t c : colors) {
            platform.colors.push_back(c);
            window->Command1->click();
        }
        window->Command2->click();
    }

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
    typeNumber(panel->Radius, QStringLiteral("10000"));
    EXPECT_EQ(model().radius, 10000.0);
    EXPECT_EQ(preview->request().fractal.escapeRadius, 10000.0);
    EXPECT_TRUE(preview->rendering());
    ASSERT_TRUE(WaitForPreviewImage(*preview));
    EXPECT_GT(preview->iterationPasses(), passes);

    passes = preview->iterationPasses();
    QTest::keyClick(panel->Preset, Qt::Key_K); // "Kalles Fraktaler", the radius already its own
    EXPECT_EQ(model(), colouring::KfPreset());
    EXPECT_EQ(differences(preview), 0);
    // The preview's own controls show the model: continuous and blended, in 1024ths.
    EXPECT_TRUE(preview->Smooth->isChecked());
    EXPECT_EQ(preview->Offset->maximum(), 1023);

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
    EXPECT_EQ(panel->Preset->currentIndex(), ColouringWindow::customPreset);
    EXPECT_EQ(preview->iterationPasses(), passes);
}

TEST_F(ColouringWindowTest, DraggingTheRotationRecoloursAsThePointerMoves)
{
    generate({kRed, kWhite, kBlue});
    FractalPreview* preview = openPreview({160, 120});
    ColouringWindow* panel = openPanel();
    panel->resize(520, 420);
    QSlider* slider = panel->OffsetSlider;
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = option.sliderValue = slider->value();
    const QPointF handle
        = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
    const auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, slider->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(slider, &event);
    };
    const int passes = preview->iterationPasses();
    send(QEvent::MouseButtonPress, handle, Qt::LeftButton);
    double last = model().offset;
    for (const double step : {slider->width() / 4.0, slider->width() / 2.0}) {
        const int recolorings = preview->recolorings();
        send(QEvent::MouseMove, handle + QPointF(step, 0), Qt::LeftButton);
        // Still held: the rotation and the picture follow already.
        EXPECT_TRUE(slider->isSliderDown());
        EXPECT_GT(model().offset, last);
        EXPECT_EQ(model().offset, slider->value());
        EXPECT_EQ(preview->Offset->value(), slider->value());
        EXPECT_GT(preview->recolorings(), recolorings);
        EXPECT_EQ(differences(preview), 0);
        last = model().offset;
    }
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
        window->tools().colouring().setModel(colouring::MapsPreset());
        QTest::keyClick(control, key);
        ASSERT_NE(model(), colouring::MapsPreset());
        preview->SaveAnimation->click();
        const std::vector<MessageBoxRequest> messages = takeMessages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("L'animazione GIF mostra solo le 256 voci della mappa")))
            << messages[0].text.toStdString();
        EXPECT_TRUE(dialogs.cycleGifRequests.empty()); // nothing asked, nothing iterated
    }
}

TEST_F(ColouringWindowTest, TheUsageCountsTheEntriesThePixelsArePaintedWith)
{
    FractalPreview* preview = openPreview({160, 120});
    ColouringWindow* panel = openPanel();
    std::vector<EntryUsage> sent;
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
}

TEST_F(ColouringWindowTest, TheUsersOwnSettingsComeBackInANewSession)
{
    ColouringWindow* panel = openPanel();
    QTest::keyClick(panel->TransferChoice, Qt::Key_End);
    QTest::keyClick(panel->CountChoice, Qt::Key_Down);
    typeNumber(panel->Density, QStringLiteral("2,5"));
    EXPECT_EQ(panel->Preset->currentIndex(), ColouringWindow::customPreset);
    const colouring::Model own = model();
    EXPECT_EQ(own.iterationsPerUnit, 2.5);
    EXPECT_EQ(own.count, colouring::Count::continuous);
    panel->close();
    window.reset();

    // A new session starts from the .map programs' rule; "Personalizzata" brings the settings back.
    ColouringState colouring;
    ColouringWindow again(colouring, platform);
    EXPECT_EQ(again.Preset->currentIndex(), ColouringWindow::mapsPreset);
    QTest::keyClick(again.Preset, Qt::Key_End);
    EXPECT_EQ(colouring.model(), own);
    EXPECT_EQ(again.TransferChoice->currentIndex(), static_cast<int>(colouring::Transfer::histogram));
}

} // namespace
} // namespace sfumatrix
