// Tests that equalize writes the core's even map and prints its scores, reads a use text, and refuses what it must.

#include "tool_runner.h"

#include "equalisation.h"
#include "kf_exr.h"
#include "usage_histogram.h"
#include "map_file_format.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace sfumatrix::test {
namespace {

// t rises slowly as k/8 (0 to 7) while k < 64, then as k - 56, which continues without a jump: t
// is 7 at k = 63 and 8 at k = 64.
MapTableType Uneven()
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k) {
        const int t = k < 64 ? k / 8 : k - 56; // a slow start, then a steady run
        map(k) = {static_cast<std::int16_t>(std::min(255, 20 + t)), static_cast<std::int16_t>(200 - t / 2),
                  static_cast<std::int16_t>((t * 3) % 256)};
    }
    return map;
}

// Formats a score with two decimals and a percent sign, as the tool prints it; 3.14159 gives
// "3.14%".
std::string Percent(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f%%", v);
    return text;
}

TEST(Equalize, WritesTheCoresMapAndPrintsTheScores)
{
    const ScratchFolder folder;
    const std::string mapFile = folder.write("in.map", MapFileText(Uneven()));
    // The same counts as an array for the core and as text for the tool: k mod 5, plus 40 above
    // entry 200, so k = 203 gives 43.
    analysis::EntryUse use{};
    std::string useText;
    for (int k = 0; k < kMapEntries; ++k) {
        use[static_cast<std::size_t>(k)] = k % 5 + (k > 200 ? 40 : 0);
        useText += std::to_string(k % 5 + (k > 200 ? 40 : 0)) + "\n";
    }
    const std::string useFile = folder.write("use.txt", useText);
    // A case holds the command-line options, the core options they must mean, and whether
    // --close-cycle was given.
    struct Case {
        std::vector<std::string> options;
        analysis::EqualiseOptions core;
        bool close;
    };
    const Case cases[] = {
        {{}, {}, false},
        {{"--by", "colour", "--cyclic"}, {analysis::PathMeasure::colour, true, std::nullopt}, false},
        {{"--by", "ciede2000", "--usage", useFile}, {analysis::PathMeasure::ciede2000, false, use}, false},
        {{"--close-cycle", "--by", "colour"}, {analysis::PathMeasure::colour, false, std::nullopt}, true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"equalize"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(mapFile);
        const ToolRun run = RunTool(args);
        // The tool's stderr is shown with any failure in the loop.
        SCOPED_TRACE(run.err);
        ASSERT_EQ(run.status, 0);
        const analysis::Equalised even = analysis::Equalise(Uneven(), c.core);
        ASSERT_TRUE(even.map.has_value());
        MapTableType expected = *even.map;
        // The report gives the unevenness before and after, both under the case's measure and
        // cyclic setting.
        std::string report = "uniformità: prima " + Percent(analysis::Unevenness(Uneven(), c.core.measure, c.core.cyclic))
            + ", dopo " + Percent(analysis::Unevenness(expected, c.core.measure, c.core.cyclic));
        // Closing the cycle works on the already even map, and the report adds how many last
        // entries were blended.
        if (c.close) {
            const analysis::ClosedCycle closed = analysis::CloseCycle(expected, c.core.measure);
            ASSERT_GT(closed.blended, 0);
            expected = closed.map;
            report += "; ciclo chiuso fondendo le ultime " + std::to_string(closed.blended) + " voci";
        }
        EXPECT_EQ(run.out, MapFileText(expected));
        ASSERT_EQ(run.errLines().size(), 1u);
        // Only the start of the single stderr line is checked, so the tool may add more after it.
        EXPECT_EQ(run.errLines()[0].rfind(report, 0), 0u) << report;
    }
    // -o writes the same map to a file.
    const std::string out = (folder.path() / "out.map").string();
    ASSERT_EQ(RunTool({"equalize", mapFile, "-o", out}).status, 0);
    std::FILE* f = std::fopen(out.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // Reads at most 65536 bytes, then shrinks the string to the count fread returned.
    std::string written(1 << 16, '\0');
    written.resize(std::fread(written.data(), 1, written.size(), f));
    std::fclose(f);
    EXPECT_EQ(written, MapFileText(*analysis::Equalise(Uneven(), {}).map));
}

TEST(Equalize, RefusesWithTheReason)
{
    const ScratchFolder folder;
    const std::string mapFile = folder.write("in.map", MapFileText(Uneven()));
    MapTableType grey;
    for (int k = 1; k <= kMapEntries; ++k)
        grey(k) = {90, 90, 90};
    const std::string flat = folder.write("flat.map", MapFileText(grey));
    const std::string badUse = folder.write("use.txt", "1 2\n3 oops\n");

    // The refusal must quote the wrong value and the option it was given for.
    EXPECT_NE(ExpectUsageError({"equalize", "--by", "hue", mapFile}).err.find("'hue' per --by"), std::string::npos);
    ExpectUsageError({"equalize"});
    ExpectUsageError({"equalize", mapFile, mapFile});
    ExpectUsageError({"equalize", "--usage"});

    const ToolRun one = RunTool({"equalize", flat});
    EXPECT_EQ(one.status, 1);
    EXPECT_EQ(one.out, "");
    EXPECT_NE(one.err.find("flat.map: La mappa non ha nulla da uniformare"), std::string::npos) << one.err;

    const ToolRun use = RunTool({"equalize", "--usage", badUse, mapFile});
    EXPECT_EQ(use.status, 1);
    EXPECT_EQ(use.out, "");
    EXPECT_NE(use.err.find("use.txt:2: La riga 2: 'oops' non è un numero"), std::string::npos) << use.err;

    const ToolRun missing = RunTool({"equalize", "--usage", (folder.path() / "none.txt").string(), mapFile});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("none.txt"), std::string::npos) << missing.err;
}

// --usage with a KF-layout EXR: the pixels each entry colours under KF's
// colouring (the file writes no settings of its own).
TEST(Equalize, TakesTheUseFromAnExrPicture)
{
    const ScratchFolder folder;
    const std::string mapFile = folder.write("in.map", MapFileText(Uneven()));
    // 24 × 10 = 240 pixels.
    exr::KfPicture picture;
    picture.width = 24;
    picture.height = 10;
    picture.iterations = 5000;
    for (std::size_t i = 0; i < picture.pixels(); ++i) {
        // Every 11th pixel (0, 11, 22, …) gets a count of 0 and fraction 0; the others get 1 + 37i
        // mod 900, so pixel 1 has 38, with a fraction of (i mod 7)/7.
        picture.escape.push_back(i % 11 == 0 ? 0u : static_cast<std::uint32_t>(1 + i * 37 % 900));
        picture.fraction.push_back(picture.escape.back() == 0 ? 0.0f : static_cast<float>(i % 7) / 7.0f);
    }
    const std::string exrFile = (folder.path() / "picture.exr").string();
    // An empty string is taken as a successful write.
    ASSERT_EQ(exr::WriteKfExr(exrFile, picture), "");
    const colouring::Model kf = colouring::KfPreset();
    // The expected use is what each entry colours under the KF preset, measured on the same counts
    // the file holds.
    const auto pixels = analysis::UsageHistogram(kf, picture.counts(), colouring::ImageData::Measure(kf, picture.counts()));
    analysis::EntryUse use{};
    std::copy(pixels.begin(), pixels.end(), use.begin());

    const ToolRun run = RunTool({"equalize", "--by", "colour", "--usage", exrFile, mapFile});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, MapFileText(*analysis::Equalise(Uneven(), {analysis::PathMeasure::colour, false, use}).map));
    // The use must change the result, or the check above would pass even if the picture were
    // ignored.
    EXPECT_NE(run.out, MapFileText(*analysis::Equalise(Uneven(), {analysis::PathMeasure::colour, false, std::nullopt}).map));

    // A damaged picture is refused by name.
    const std::string broken = folder.write("broken.exr", std::string("\x76\x2f\x31\x01", 4) + "not an image");
    const ToolRun bad = RunTool({"equalize", "--usage", broken, mapFile});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("broken.exr"), std::string::npos) << bad.err;
}

// analyze --score adds one line after the summary with the three measures' scores.
TEST(Equalize, AnalyzeScoresTheMapUnderEachMeasure)
{
    const ScratchFolder folder;
    const std::string mapFile = folder.write("in.map", MapFileText(Uneven()));
    const ToolRun plain = RunTool({"analyze", mapFile});
    const ToolRun scored = RunTool({"analyze", "--score", mapFile});
    ASSERT_EQ(scored.status, 0) << scored.err;
    using analysis::PathMeasure;
    // The scored output is the plain output plus one line with the lightness, colour and CIEDE2000
    // scores, each computed without cycling.
    EXPECT_EQ(scored.out, plain.out + "uniformità: luminosità " + Percent(analysis::Unevenness(Uneven(), PathMeasure::lightness, false))
                              + "; colore " + Percent(analysis::Unevenness(Uneven(), PathMeasure::colour, false))
                              + "; CIEDE2000 " + Percent(analysis::Unevenness(Uneven(), PathMeasure::ciede2000, false)) + "\n");
}

} // namespace
} // namespace sfumatrix::test
