// Tests that render --cycle-gif writes one full colour cycle, frame by frame as the preview colours it, and that
// wrong options write nothing.

#include "tool_runner.h"

#include "coloring.h"
#include "colouring.h"
#include "cycle_gif.h"
#include "fast_iteration.h"

#include <gif_lib.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sfumatrix::test {
namespace {

// Builds the map file text with one line per entry: red j-1, green 7j mod 256 and blue 256-j, each
// line led by a space and ended with CRLF. For j=1 the line is " 0 7 255"; for j=37 the green is
// 259 mod 256 = 3. The tool must read this text as exactly the table Map() builds, since the
// expected colours come from Map().
std::string MapText()
{
    std::string text;
    for (int j = 1; j <= kMapEntries; ++j)
        text += ' ' + std::to_string(j - 1) + ' ' + std::to_string(7 * j % 256) + ' ' + std::to_string(256 - j)
            + "\r\n";
    return text;
}

// Builds in memory the table MapText() writes, indexed from 1 as the file's lines are, so expected
// colours can be computed without going through the tool's reader.
MapTableType Map()
{
    MapTableType map;
    for (int j = 1; j <= kMapEntries; ++j)
        map(j) = {static_cast<std::int16_t>(j - 1), static_cast<std::int16_t>(7 * j % 256),
                  static_cast<std::int16_t>(256 - j)};
    return map;
}

// Deleter for the decoded GIF, so DGifCloseFile runs on every way out of a test, including the
// early returns of a failed ASSERT; the close error is not checked.
struct Closer {
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

TEST(RenderCycleGif, WritesOneFullCycleFrameByFrameAsThePreviewColoursIt)
{
    const ScratchFolder folder;
    const std::string map = folder.write("mappa.map", MapText());
    const std::string out = (folder.path() / "ciclo.gif").string();
    // Eight frames, a delay of 5, and an offset of 7 that the first frame starts from.
    const ToolRun run = RunTool({"render", "--size", "24x18", "--iterations", "300", "--offset", "7", "--cycle-gif",
                                 "8", "--delay", "5", "-o", out, map});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");

    // Only the size and the iteration count are set; the other request fields keep their defaults,
    // which must match what render used for the counts to agree.
    fractal::IterationRequest request;
    request.size = {24, 18};
    request.fractal.iterations = 300;
    const std::optional<fractal::EscapeImage> counts = fractal::IterateFast(request);
    ASSERT_TRUE(counts);
    const std::string bytes = ReadFile(out);
    // The whole file must equal the core encoder's bytes for the same frame count, delay and
    // offset, so any change in frame order, colour tables or header shows up here.
    const animation::GifBytes same = animation::EncodeCycleGif(*counts, Map(), {8, 5, 7});
    EXPECT_EQ(bytes, std::string(same.bytes.begin(), same.bytes.end()));

    int error = 0;
    const std::unique_ptr<GifFileType, Closer> gif(DGifOpenFileName(out.c_str(), &error));
    ASSERT_NE(gif, nullptr);
    // DGifSlurp reads every frame into SavedImages, which the loop below walks by index.
    ASSERT_EQ(DGifSlurp(gif.get()), GIF_OK);
    ASSERT_EQ(gif->ImageCount, 8);
    for (int frame = 0; frame < gif->ImageCount; ++frame) {
        GraphicsControlBlock control{};
        ASSERT_EQ(DGifSavedExtensionToGCB(gif.get(), frame, &control), GIF_OK);
        EXPECT_EQ(control.DelayTime, 5);
        const SavedImage& image = gif->SavedImages[frame];
        // A frame uses its own colour table when it has one and the file's global table otherwise.
        const ColorMapObject* table = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        std::vector<fractal::Rgb32> expected(counts->counts.size());
        // Frames step the offset by 32, so eight frames cover 8 × 32 = 256 steps, one full turn of
        // the map; frame 3, for example, is coloured with offset 7 + 96 = 103.
        fractal::ColorImage(*counts, Map(), {false, 7 + 32 * frame}, expected);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const GifColorType c = table->Colors[image.RasterBits[i]];
            // The GIF keeps only red, green and blue, so an opaque alpha is added before comparing
            // with the preview's 32-bit colour.
            ASSERT_EQ(0xFF000000u | c.Red << 16 | c.Green << 8 | c.Blue, expected[i]) << frame << " " << i;
        }
    }
}

TEST(RenderCycleGif, WrongOptionsExitTwoWritingNothing)
{
    // Covers frame counts of 0 and 257 and a word, a --delay given without --cycle-gif, delays of
    // 0 and 6001, a missing count, --smooth together with a cycle, and the option given twice.
    const std::vector<std::vector<std::string>> cases{
        {"--cycle-gif", "0"},   {"--cycle-gif", "257"},         {"--cycle-gif", "tre"},
        {"--delay", "4"},       {"--cycle-gif", "8", "--delay", "0"}, {"--cycle-gif", "8", "--delay", "6001"},
        {"--cycle-gif"},        {"--cycle-gif", "8", "--smooth"}, {"--cycle-gif", "8", "--cycle-gif", "9"},
    };
    for (const auto& options : cases) {
        std::string shown;
        for (const auto& a : options)
            shown += a + ' ';
        SCOPED_TRACE(shown);
        // A fresh folder for each case, so a file left by one case cannot hide another case's
        // output.
        const ScratchFolder folder;
        const std::string map = folder.write("mappa.map", MapText());
        std::vector<std::string> args{"render", "-o", (folder.path() / "x.gif").string(), map};
        args.insert(args.end(), options.begin(), options.end());
        ExpectUsageError(args);
        // Only the map is left: neither the GIF nor any partial file may have been written.
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"mappa.map"});
    }
}

// A transfer that keeps whole entries: each pixel keeps the entry its
// transferred count gives, and the frames turn the map from --offset on, so
// frame k is the model's picture with the offset turned by k steps.
TEST(RenderCycleGif, ATransferOfWholeEntriesCyclesFromItsOffset)
{
    const ScratchFolder folder;
    const std::string map = folder.write("mappa.map", MapText());
    const std::string out = (folder.path() / "ciclo.gif").string();
    // Four frames with a square-root transfer, 0.05 iterations per unit and an offset of 9.
    const ToolRun run = RunTool({"render", "--size", "24x18", "--iterations", "300", "--transfer", "sqrt", "--divide",
                                 "0.05", "--offset", "9", "--cycle-gif", "4", "-o", out, map});
    ASSERT_EQ(run.status, 0) << run.err;

    fractal::IterationRequest request;
    request.size = {24, 18};
    request.fractal.iterations = 300;
    const std::optional<fractal::EscapeImage> counts = fractal::IterateFast(request);
    ASSERT_TRUE(counts);
    const colouring::Counts view{24, 18, counts->counts, counts->fractions, {}, {}};
    int error = 0;
    const std::unique_ptr<GifFileType, Closer> gif(DGifOpenFileName(out.c_str(), &error));
    ASSERT_NE(gif, nullptr);
    ASSERT_EQ(DGifSlurp(gif.get()), GIF_OK);
    ASSERT_EQ(gif->ImageCount, 4);
    for (int frame = 0; frame < gif->ImageCount; ++frame) {
        colouring::Model model;
        model.transfer = colouring::Transfer::sqrt;
        model.iterationsPerUnit = 0.05;
        // Four frames stepped by 64 make 4 × 64 = 256 steps, one turn; frame 2 uses offset 9 + 128
        // = 137.
        model.offset = 9 + 64 * frame;
        std::vector<colouring::Rgb> expected(view.pixels());
        colouring::ColourImage(model, colouring::MapPalette(Map(), colouring::Table::map), view, {}, expected, 1);
        std::vector<fractal::Rgb32> linear(view.pixels());
        // The plain colouring with the same offset, kept only to show that the transfer changes
        // the picture.
        fractal::ColorImage(*counts, Map(), {false, 9 + 64 * frame}, linear);
        const SavedImage& image = gif->SavedImages[frame];
        const ColorMapObject* table = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        int different = 0, unlikeLinear = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const GifColorType c = table->Colors[image.RasterBits[i]];
            // The model's colour has no alpha, so the GIF colour is compared bare here and with an
            // opaque alpha against the plain colouring below.
            const colouring::Rgb shown = static_cast<colouring::Rgb>(c.Red << 16 | c.Green << 8 | c.Blue);
            different += shown != expected[i];
            unlikeLinear += (shown | 0xFF000000u) != linear[i];
        }
        EXPECT_EQ(different, 0) << frame;
        // At least one pixel must differ from the plain colouring, so the test fails if the tool
        // ignored --transfer.
        EXPECT_GT(unlikeLinear, 0) << frame;
    }
}

} // namespace
} // namespace sfumatrix::test
