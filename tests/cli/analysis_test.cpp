// Tests that analyze and simulate print and write what the cores compute, and exit 1 on unreadable input, 2 on misuse.

#include "tool_runner.h"

#include "colour_vision.h"
#include "map_analysis.h"
#include "map_file_format.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace sfumatrix::test {
namespace {

// Entry k is grey k-1 on all three channels, from 0 to 255.
MapTableType GreyRamp()
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k) {
        const auto v = static_cast<std::int16_t>(k - 1);
        map(k) = {v, v, v};
    }
    return map;
}

// Entry k gets red 37k mod 256, green 2k below 128 and 0 from there, blue 256-k, so entry 1 is
// (37, 2, 255).
MapTableType Colourful()
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map(k) = {static_cast<std::int16_t>((k * 37) % 256), static_cast<std::int16_t>(k < 128 ? 2 * k : 0),
                  static_cast<std::int16_t>(255 - k + 1)};
    return map;
}

// Four decimals, the form the tool prints its measures in.
std::string Fixed4(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", v);
    return text;
}

TEST(Analyze, HeaderAnEntryLineEachAndTheSummary)
{
    const ScratchFolder folder;
    const std::string file = folder.write("m.map", MapFileText(Colourful()));
    const ToolRun run = RunTool({"analyze", file});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = SplitLines(run.out);
    // 258 lines: the header, one line per entry and the summary.
    ASSERT_EQ(lines.size(), 258u);
    EXPECT_EQ(lines[0], "voce L C tinta DE00");
    const analysis::MapAnalysis core = analysis::AnalyzeMap(Colourful());
    // Entries in the analysis are stored from 0, so entry k is at k-1; each line is k, L, C, hue
    // and step.
    for (int k = 1; k <= kMapEntries; ++k) {
        const analysis::EntryMeasure& m = core.entries[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(lines[static_cast<std::size_t>(k)],
                  std::to_string(k) + ' ' + Fixed4(m.L) + ' ' + Fixed4(m.C) + ' ' + Fixed4(m.h) + ' ' + Fixed4(m.step));
    }
    EXPECT_EQ(lines[257].rfind("riepilogo: salto massimo ", 0), 0u) << lines[257];
    EXPECT_NE(lines[257].find("luminosità non monotona"), std::string::npos) << lines[257];
}

TEST(Analyze, GreyRampSummaryAndStandardInput)
{
    // With "-" the map is read from standard input, and --from names the format since there is no
    // extension.
    const ToolRun run = RunTool({"analyze", "--from", "map", "-"}, MapFileText(GreyRamp()));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = SplitLines(run.out);
    ASSERT_EQ(lines.size(), 258u);
    // Black to 1 1 1: L* 903.3 x 0.000303527 = 0.2742, over SL 1.7450 at mean L* 0.1371.
    EXPECT_EQ(lines[1], "1 0.0000 0.0000 0.0000 0.1571");
    // The largest jump is the wrap from the last entry, white, back to the first, black; it is the
    // only jump above 5.
    EXPECT_EQ(lines[257], "riepilogo: salto massimo 100.0000 dalla voce 256 alla 1; dalla 256 alla 1: 100.0000; "
                          "salti oltre 5: 1; luminosità crescente");
}

TEST(Simulate, EachViewWritesTheCoresMap)
{
    const ScratchFolder folder;
    const std::string in = folder.write("in.map", MapFileText(Colourful()));
    const std::string out = (folder.path() / "out.map").string();
    using analysis::ColourVision;
    // Severity is given in percent on the command line and held here as a fraction: 50 becomes
    // 0.5, 12.5 becomes 0.125; without --severity the case expects 1.0.
    const struct {
        std::vector<std::string> options;
        ColourVision view;
        double severity;
    } cases[] = {
        {{"--view", "grey"}, ColourVision::Greyscale, 1.0},
        {{"--view", "protan"}, ColourVision::Protanopia, 1.0},
        {{"--view", "deutan", "--severity", "50"}, ColourVision::Deuteranopia, 0.5},
        {{"--severity", "12.5", "--view", "tritan"}, ColourVision::Tritanopia, 0.125},
        {{"--view", "protan", "--severity", "0"}, ColourVision::Protanopia, 0.0},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"simulate"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.insert(args.end(), {in, "-o", out});
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "");
        // The written file must be byte for byte the map text of the core's simulation.
        EXPECT_EQ(ReadFile(out), MapFileText(analysis::SimulateMap(Colourful(), c.view, c.severity))) << c.options[1];
    }
    // "-o -" writes the map to standard output.
    const ToolRun piped = RunTool({"simulate", "--view", "tritan", "--from", "map", "-", "-o", "-"},
                                  MapFileText(Colourful()));
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(piped.out, MapFileText(analysis::SimulateMap(Colourful(), ColourVision::Tritanopia, 1.0)));
}

TEST(AnalysisCommands, UnreadableInputExitsOne)
{
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"analyze", "assente.map"},
             {"analyze", "-"},
             {"simulate", "--view", "grey", "assente.map", "-o", "x.map"},
         }) {
        // Each case either names a file expected not to exist or reads standard input, which gets
        // six bytes that are no map text; all must exit 1, print nothing and report on standard
        // error.
        const ToolRun run = RunTool(args, std::string("\x7f" "ELF\0\0", 6));
        EXPECT_EQ(run.status, 1) << args[1];
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(run.err.empty());
    }
}

TEST(AnalysisCommands, UsageErrorsExitTwo)
{
    // Missing input, two inputs, an unknown format, --view on analyze, simulate without --view, -o
    // or input, an unknown view, severity above 100, below 0 or with "%", severity with grey, and
    // --view given twice.
    const std::vector<std::vector<std::string>> cases = {
        {"analyze"},
        {"analyze", "a.map", "b.map"},
        {"analyze", "--from", "bmp", "a.map"},
        {"analyze", "--view", "grey", "a.map"},
        {"simulate", "a.map", "-o", "b.map"},
        {"simulate", "--view", "grey", "a.map"},
        {"simulate", "--view", "grey", "-o", "b.map"},
        {"simulate", "--view", "achro", "a.map", "-o", "b.map"},
        {"simulate", "--view", "protan", "--severity", "101", "a.map", "-o", "b.map"},
        {"simulate", "--view", "protan", "--severity", "-1", "a.map", "-o", "b.map"},
        {"simulate", "--view", "protan", "--severity", "50%", "a.map", "-o", "b.map"},
        {"simulate", "--view", "grey", "--severity", "50", "a.map", "-o", "b.map"},
        {"simulate", "--view", "grey", "--view", "protan", "a.map", "-o", "b.map"},
    };
    for (const auto& args : cases)
        ExpectUsageError(args);
}

TEST(AnalysisCommands, HelpShowsBoth)
{
    const ToolRun help = RunTool({"--help"});
    // Both commands' usage lines must appear in --help.
    for (const char* usage : {"sfumatrix-map analyze [--from FORMATO] FILE",
                              "sfumatrix-map simulate --view grey|protan|deutan|tritan [--severity P]"})
        EXPECT_NE(help.out.find(usage), std::string::npos) << usage;
}

} // namespace
} // namespace sfumatrix::test
