// Tests that the keys fit finds give every map's bytes back through generate --positions, and that broken positions
// are refused naming the line.

#include "tool_runner.h"

#include "format_registry.h"
#include "gimp_gradient_writer.h"
#include "map_file_format.h"
#include "positioned_key_list.h"
#include "positioned_keys.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace sfumatrix::test {
namespace {

// Maps as files hold them, with what fit then generate --positions must give back.
std::vector<std::pair<std::string, MapTableType>> Maps()
{
    std::vector<std::pair<std::string, MapTableType>> maps;
    MapTableType map;
    std::mt19937 random(4);
    for (int j = 1; j <= 256; ++j)
        map.at(j) = MapEntry{static_cast<std::int16_t>(random() % 256), static_cast<std::int16_t>(j / 3),
                             static_cast<std::int16_t>(255 - j / 2)};
    maps.emplace_back("noise and ramps", map);
    for (int j = 1; j <= 256; ++j)
        map.at(j) = MapEntry{static_cast<std::int16_t>(j * 128 % 32768), 32767, static_cast<std::int16_t>(j * j % 300)};
    maps.emplace_back("above 255", map);
    for (int j = 1; j <= 256; ++j)
        map.at(j) = MapEntry{static_cast<std::int16_t>((j - 1) / 2), 0, 0};
    maps.emplace_back("slow ramp", map);
    return maps;
}

TEST(Fit, ThenGeneratePositionedGivesEveryMapsBytesBack)
{
    const ScratchFolder folder;
    for (const auto& [name, map] : Maps()) {
        const std::string mapFile = folder.write("m.map", MapFileText(map));
        const ToolRun fit = RunTool({"fit", mapFile});
        ASSERT_EQ(fit.status, 0) << name << fit.err;
        const PositionedKeyListResult keys = ReadPositionedKeyList(fit.out);
        ASSERT_FALSE(keys.failure) << name << keys.failure->reason;
        EXPECT_EQ(keys.keys, FitKeyColors(map, 0)) << name;

        const ToolRun generate = RunTool({"generate", "--positions"}, fit.out);
        EXPECT_EQ(generate.status, 0) << name << generate.err;
        EXPECT_EQ(generate.out, MapFileText(map)) << name;
    }
}

TEST(Fit, ToleranceAndOutputFile)
{
    const ScratchFolder folder;
    const MapTableType map = Maps()[2].second;
    const std::string mapFile = folder.write("m.map", MapFileText(map));
    const ToolRun fit = RunTool({"fit", "--tolerance", "2", "-o", (folder.path() / "k.txt").string(), mapFile});
    EXPECT_EQ(fit.status, 0) << fit.err;
    EXPECT_EQ(fit.out, "");
    EXPECT_EQ(ReadFile(folder.path() / "k.txt"), PositionedKeyListText(FitKeyColors(map, 2)));
    EXPECT_EQ(ReadFile(folder.path() / "k.txt"), "0 0 0 1\n127 0 0 256\n");

    for (const std::string bad : {"-1", "x", "2.5", "", "99999"})
        ExpectUsageError({"fit", "--tolerance", bad, mapFile});
    ExpectUsageError({"fit"});
    const ToolRun missing = RunTool({"fit", (folder.path() / "none.map").string()});
    EXPECT_EQ(missing.status, 1);
}

TEST(GeneratePositions, RefusesBrokenPositionsNamingTheLine)
{
    struct Case {
        std::string keys;
        std::string where; // ":LINE" or "" for the whole file
    };
    const std::vector<Case> cases{
        {"0 0 0 2\n9 9 9 256\n", ":1"},                      // the first not at 1
        {"0 0 0 1\n5 5 5 100\n6 6 6 100\n9 9 9 256\n", ":3"}, // not increasing
        {"0 0 0 1\n5 5 5 100\n6 6 6 50\n", ":3"},              // going back
        {"0 0 0 1\n9 9 9 255\n", ":2"},                      // the last not at 256
        {"0 0 0 1\n9 9 9\n", ":2"},                          // no entry
        {"0 0 0 1\n9 9 9 257\n", ":2"},                      // past the map
        {"0 0 0 1\n32768 0 0 256\n", ":2"},                  // above any map value
        {"0 0 0 1\n", ""},                                   // one key
        {"0 0 0 1\n\x01 9 9 9 256\n", ":2"},                 // not text
        {"0 0 0 1 oklab\n9 9 9 256\n", ":1"},                // a space without a blend
        {"0 0 0 1 oklab wave\n9 9 9 256\n", ":1"},           // an unknown blend
        {"0 0 0 1 rgb sine 1\n9 9 9 256\n", ":1"},           // the midpoint at an end
        {"0 0 0 1 rgb sine 0,3\n9 9 9 256\n", ":1"},         // a decimal comma
        {"0 0 0 1 rgb step 0.5 x\n9 9 9 256\n", ":1"},       // more after the midpoint
        {"0 0 0 1\n9 9 9 256 hsv-cw linear\n", ":2"},        // a kind on the last key
    };
    const ScratchFolder folder;
    for (const Case& c : cases) {
        const std::string file = folder.write("k.txt", c.keys);
        const ToolRun run = RunTool({"generate", "--positions", file});
        EXPECT_EQ(run.status, 1) << c.keys;
        EXPECT_EQ(run.out, "") << c.keys;
        const std::vector<std::string> lines = run.errLines();
        ASSERT_EQ(lines.size(), 1u) << c.keys << run.err;
        const std::string prefix = "sfumatrix-map: " + file + c.where + ": ";
        EXPECT_EQ(lines[0].substr(0, prefix.size()), prefix) << lines[0];
    }
    // Lines without three numbers are skipped with a warning, as in any key list.
    const std::string file = folder.write("k.txt", "# keys\n0 0 0 1\n255 255 255 256\n");
    const ToolRun run = RunTool({"generate", "--positions", file});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errLines().size(), 1u);
}

TEST(GeneratePositions, KindsAreReadAndTheOutputsExtensionPicksTheFormat)
{
    const ScratchFolder folder;
    const std::string list = "0 0 0 1 oklab sine 0.3\n200 40 10 100 hsv-cw curved\n10 90 255 256\n";
    const std::vector<PositionedKey> keys{{0, 0, 0, 1, {SegmentSpace::OkLab, SegmentBlend::Sine, 0.3}},
                                          {200, 40, 10, 100, {SegmentSpace::HsvCw, SegmentBlend::Curved, 0.5}},
                                          {10, 90, 255, 256}};
    const std::string file = folder.write("k.txt", list);
    const MapTableType map = GeneratePositionedMap(keys).map;

    // Standard output and names of no format written: the .map, as always.
    const ToolRun plain = RunTool({"generate", "--positions", file});
    EXPECT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.out, MapFileText(map));
    for (const std::string name : {"o.txt", "o.map"}) {
        const ToolRun run = RunTool({"generate", "--positions", "-o", (folder.path() / name).string(), file});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(ReadFile(folder.path() / name), MapFileText(map)) << name;
    }
    // A GIMP gradient keeps the kinds, and reads back as the same keys.
    const ToolRun ggr = RunTool({"generate", "--positions", "-o", (folder.path() / "o.ggr").string(), file});
    EXPECT_EQ(ggr.status, 0) << ggr.err;
    EXPECT_EQ(ggr.err, "");
    const std::string gradient = ReadFile(folder.path() / "o.ggr");
    EXPECT_EQ(gradient, formats::GimpGradientText(keys, "o"));
    // A palette of colours keeps the map, and says it lost the kinds.
    const ToolRun gpl = RunTool({"generate", "--positions", "-o", (folder.path() / "o.gpl").string(), file});
    EXPECT_EQ(gpl.status, 0) << gpl.err;
    EXPECT_EQ(gpl.errLines().size(), 1u) << gpl.err;
    EXPECT_EQ(ReadFile(folder.path() / "o.gpl"),
              formats::WrittenBytes(*formats::FormatNamed("gpl"), map, keys, "o"));

    // A key list written before kinds existed, words after the entry and all, means what it meant.
    const std::string old = folder.write("old.txt", "0 0 0 1 nero\n255 255 255 256 bianco\n");
    const ToolRun oldRun = RunTool({"generate", "--positions", old});
    EXPECT_EQ(oldRun.status, 0) << oldRun.err;
    EXPECT_EQ(oldRun.out, MapFileText(GeneratePositionedMap(std::vector<PositionedKey>{{0, 0, 0, 1}, {255, 255, 255, 256}}).map));
}

TEST(Fit, KindsOnlyWhenAsked)
{
    const ScratchFolder folder;
    const std::vector<PositionedKey> keys{{0, 0, 255, 1, {SegmentSpace::OkLab, SegmentBlend::Linear, 0.5}},
                                          {255, 255, 0, 256}};
    const MapTableType map = GeneratePositionedMap(keys).map;
    const std::string mapFile = folder.write("m.map", MapFileText(map));
    const ToolRun kinds = RunTool({"fit", "--kinds", mapFile});
    EXPECT_EQ(kinds.status, 0) << kinds.err;
    EXPECT_EQ(kinds.out, "0 0 255 1 oklab linear 0.5\n255 255 0 256\n");
    const ToolRun plain = RunTool({"fit", mapFile});
    EXPECT_EQ(plain.out, PositionedKeyListText(FitKeyColors(map, 0)));
    const ToolRun back = RunTool({"generate", "--positions"}, kinds.out);
    EXPECT_EQ(back.out, MapFileText(map));
}

} // namespace
} // namespace sfumatrix::test
