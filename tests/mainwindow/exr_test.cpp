// Strumenti → Colorazione: a Kalles Fraktaler EXR picture opened, shown
// coloured as the colouring core colours it and following the map; a refused
// file's message; the preview's counts saved as EXR; a .kfr's colours applied
// as a step.

#include "exr_window.h"
#include "fractal_preview.h"
#include "kf_exr.h"
#include "kfr_settings.h"
#include "main_window_tools.h"
#include "usage_histogram.h"
#include "window_fixture.h"

#include <algorithm>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace sfumatrix {
namespace {

class ExrTest : public WindowTest {
protected:
    // Queues each colour for the platform's colour request and clicks Command1 once for it, then
    // clicks Command2 to generate the map from the keys added.
    void generate(std::initializer_list<std::uint32_t> colors)
    {
        for (std::uint32_t c : colors) {
            platform.colors.push_back(c);
            window->Command1->click();
        }
        window->Command2->click();
    }

    // A 7 x 5 picture with counts of every kind, written at `name`.
    QString writePicture(const QString& name, const std::string& parameters = {})
    {
        exr::KfPicture p;
        p.width = 7;
        p.height = 5;
        p.iterations = 500;
        // Every sixth pixel (i = 0, 6, 12, ...) gets escape 0 and fraction 0; the others get 1 +
        // 13i with a fraction in eighths, so i = 1 gives 14 and 0.125, and the largest, i = 34,
        // gives 443, below the 500 iterations.
        for (int i = 0; i < p.width * p.height; ++i) {
            p.escape.push_back(i % 6 == 0 ? 0u : static_cast<std::uint32_t>(1 + i * 13));
            p.fraction.push_back(p.escape.back() == 0 ? 0.0f : static_cast<float>(i % 8) / 8.0f);
        }
        p.parameters = parameters;
        const QString path = pathInFolder(name);
        // WriteKfExr reports success as an empty string.
        EXPECT_EQ(exr::WriteKfExr(path.toStdString(), p), "");
        // A copy is kept so that expected() can colour the very counts written.
        picture_ = p;
        return path;
    }

    // What the colouring core gives for the picture, as the window's pixels.
    std::vector<QRgb> expected(const colouring::Model& model, const colouring::Palette& palette) const
    {
        const colouring::Counts counts = picture_.counts();
        std::vector<colouring::Rgb> out(picture_.pixels());
        // The expected image is coloured straight by the core, with its measure taken from the
        // same counts, so the window must agree pixel for pixel.
        colouring::ColourImage(model, palette, counts, colouring::ImageData::Measure(model, counts), out, 1);
        return {out.begin(), out.end()};
    }

    static std::vector<QRgb> pixels(const QImage& image)
    {
        std::vector<QRgb> out;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                out.push_back(image.pixel(x, y) & 0xFFFFFF);
        return out;
    }

    exr::KfPicture picture_;
};

TEST_F(ExrTest, ShowsThePictureColouredAndFollowsEveryEditOfTheMap)
{
    generate({kRed, kBlue, kWhite});
    platform.openNames.push_back(writePicture("picture.exr"));
    window->tools().openExrAction->trigger();
    ExrWindow* shown = window->tools().exrWindow();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(takeMessages().empty());
    const colouring::Model model = colouring::MapsPreset();
    // A plain picture is coloured with the maps preset model and a palette taken from the current
    // map table.
    EXPECT_EQ(pixels(shown->image()), expected(model, colouring::MapPalette(state.MapTable, colouring::Table::map)));
    // On the screen: a picture smaller than the window is shown as it is.
    const QImage grabbed = shown->Picture->grab(shown->Picture->pictureRect()).toImage();
    EXPECT_EQ(grabbed.size(), QSize(7, 5));
    EXPECT_EQ(pixels(grabbed), pixels(shown->image()));
    // Within the 800 x 600 screen.
    EXPECT_TRUE(platform.screenMetrics.available.contains(shown->frameGeometry()));

    // An edit of the map recolours it, nothing read again.
    const std::vector<QRgb> before = pixels(shown->image());
    // Adding green and generating again changes the map; the shown image must follow without the
    // file being read again.
    generate({kGreen});
    const std::vector<QRgb> after = pixels(shown->image());
    EXPECT_NE(after, before);
    EXPECT_EQ(after, expected(model, colouring::MapPalette(state.MapTable, colouring::Table::map)));

    // "Salva immagine..." writes the full-size picture.
    const QString png = pathInFolder("picture.png");
    platform.saveNames.push_back(png);
    shown->SaveImage->click();
    // The saved PNG has the same pixels as the recoloured image.
    EXPECT_EQ(pixels(QImage(png)), after);

    // Esc closes it.
    QTest::keyClick(shown, Qt::Key_Escape);
    EXPECT_FALSE(shown->isVisible());
}

TEST_F(ExrTest, OffersTheColouringTheFileWasMadeWith)
{
    generate({kRed, kBlue});
    // KF settings are CRLF-ended "Name: value" lines; the Colors field lists RGB triples.
    const std::string settings = "Iterations: 500\r\nColorMethod: 1\r\nIterDiv: 0.5\r\nColorOffset: 100\r\n"
                                 "Colors: 255,0,0,0,255,0,0,0,255,\r\nInteriorColor: 10,20,30,\r\n";
    platform.openNames.push_back(writePicture("made.exr", settings));
    // Yes accepts the colouring the file was made with, in place of the current map.
    platform.messageAnswers.push_back(MsgButton::Yes);
    window->tools().openExrAction->trigger();
    const std::vector<MessageBoxRequest> asked = takeMessages();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].text.contains(QStringLiteral("made.exr")));
    // The expected pixels come from parsing the same settings text, with its model and its keys'
    // palette.
    const colouring::KfrColouring kf = *colouring::ReadKfrColouring(settings).settings;
    EXPECT_EQ(pixels(window->tools().exrWindow()->image()), expected(kf.model, colouring::KeysPalette(kf.keys)));
}

TEST_F(ExrTest, ARefusedFileShowsItsMessage)
{
    const QString path = pathInFolder("not.exr");
    // A text file with an .exr name is refused with a message naming the path.
    WriteFile(path, "Re: 0\r\nIm: 0\r\n");
    platform.openNames.push_back(path);
    window->tools().openExrAction->trigger();
    const std::vector<MessageBoxRequest> shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Il file %1 non è un'immagine OpenEXR.").arg(path));
}

TEST_F(ExrTest, SavesThePreviewsCountsAsExr)
{
    generate({kRed, kBlue});
    // Saving counts needs a preview; the action is enabled again only when the colouring menu is
    // about to show.
    EXPECT_FALSE(window->tools().saveExrAction->isEnabled());
    FractalPreview* preview = openPreview({48, 36});
    ASSERT_NE(preview, nullptr);
    emit window->tools().colouringMenu->aboutToShow();
    ASSERT_TRUE(window->tools().saveExrAction->isEnabled());
    const QString path = pathInFolder("preview.exr");
    platform.saveNames.push_back(path);
    window->tools().saveExrAction->trigger();
    EXPECT_TRUE(takeMessages().empty());
    const exr::ReadResult read = exr::ReadKfExr(path.toStdString());
    ASSERT_TRUE(read.picture) << read.reason;
    const fractal::EscapeImage& counts = *preview->escapeImage();
    EXPECT_EQ(read.picture->width, 48);
    EXPECT_EQ(read.picture->height, 36);
    // The EXR keeps the preview's iteration count both as a field and in its parameters text.
    EXPECT_EQ(read.picture->iterations, preview->request().fractal.iterations);
    EXPECT_EQ(read.picture->escape, std::vector<std::uint32_t>(counts.counts.begin(), counts.counts.end()));
    EXPECT_NE(read.picture->parameters.find("Iterations: " + std::to_string(preview->request().fractal.iterations)),
              std::string::npos);
}

TEST_F(ExrTest, AppliesAKfrsColoursAsOneStep)
{
    const QString path = pathInFolder("colours.kfr");
    // A .kfr with only a colour method and two colours.
    WriteFile(path, "ColorMethod: 3\r\nColors: 255,0,0,0,0,255,\r\n");
    platform.openNames.push_back(path);
    window->tools().openKfrAction->trigger();
    EXPECT_TRUE(takeMessages().empty());
    // KF's table from two keys, sampled at every fourth entry.
    const colouring::Palette kf = colouring::KeysPalette(std::vector<colouring::Rgb8>{{255, 0, 0}, {0, 0, 255}});
    for (int k : {1, 65, 128, 200, 256}) {
        // KF's palette is indexed from 0 while the map is indexed from 1; its Rgb holds red in the
        // high byte.
        const colouring::Rgb c = kf.entries[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(state.MapTable(k),
                  (MapEntry{static_cast<std::int16_t>(c >> 16), static_cast<std::int16_t>(c >> 8 & 0xFF),
                            static_cast<std::int16_t>(c & 0xFF)}))
            << k;
    }
    EXPECT_EQ(window->tools().undoAction->text().contains(QStringLiteral("colori da .kfr")), true);
}

// "Uniforma" weighs by the opened picture's use while no preview has one.
TEST_F(ExrTest, UniformaTakesTheOpenedPicturesUse)
{
    generate({kRed, kBlue, kWhite});
    platform.openNames.push_back(writePicture("picture.exr"));
    window->tools().openExrAction->trigger();
    ASSERT_NE(window->tools().exrWindow(), nullptr);
    // Queues the dialog's answer, the unchanged table, so that only the request is checked.
    dialogs.equalisedPalettes.push_back({state.MapTable, false});
    window->tools().equaliseAction->trigger();
    ASSERT_EQ(dialogs.equaliseRequests.size(), 1u);
    // With a picture open and no preview, the request carries a usage weighting.
    ASSERT_TRUE(dialogs.equaliseRequests[0].use.has_value());
    const colouring::Model model = colouring::MapsPreset();
    const auto pixels
        = analysis::UsageHistogram(model, picture_.counts(), colouring::ImageData::Measure(model, picture_.counts()));
    // The weighting is the usage histogram of the picture's counts under the maps preset model.
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), dialogs.equaliseRequests[0].use->begin()));
}

} // namespace
} // namespace sfumatrix
