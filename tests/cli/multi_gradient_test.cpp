// The batch tool on a file of several gradients (Ultra Fractal's), and on a
// format that cannot hold every map (Mandelbulber's).

#include "tool_runner.h"

#include "map_file_format.h"
#include "map_generation.h"
#include "map_reader.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace sfumatrix::test {
namespace {

namespace fs = std::filesystem;

// Three one-key gradients: a single key holds the whole circle, so each map
// is one colour. Colours are 0xBBGGRR; the second takes the entry's name.
const std::string kThreeGradients = "Alba {\n"
                                    "gradient:\n"
                                    "  title=\"Alba\" smooth=no\n"
                                    "  index=0 color=255\n"
                                    "}\n"
                                    "Notte blu {\n"
                                    "gradient:\n"
                                    "  index=37 color=65280\n"
                                    "}\n"
                                    "terzo {\n"
                                    "gradient:\n"
                                    "  title=\"../a/b\" index=399 color=16711680\n"
                                    "}\n";

std::string FlatMap(std::int16_t r, std::int16_t g, std::int16_t b)
{
    MapTableType map;
    map.fill(MapEntry{r, g, b});
    return MapFileText(map);
}

const std::string kRed = FlatMap(255, 0, 0);
const std::string kGreen = FlatMap(0, 255, 0);
const std::string kBlue = FlatMap(0, 0, 255);

TEST(MultiGradient, ListsEachGradientByNumberAndName)
{
    const ScratchFolder folder;
    const ToolRun run = RunTool({"gradients", folder.write("tre.ugr", kThreeGradients)});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "1\tAlba\n2\tNotte blu\n3\t../a/b\n");
}

TEST(MultiGradient, IndexAndNamePickTheirGradient)
{
    const ScratchFolder folder;
    const std::string input = folder.write("tre.ugr", kThreeGradients);
    const std::pair<std::vector<std::string>, std::string> picks[] = {
        {{}, kRed},
        {{"--index", "2"}, kGreen},
        {{"--index", "3"}, kBlue},
        {{"--name", "Notte blu"}, kGreen},
        {{"--name", "../a/b"}, kBlue},
    };
    for (const auto& [pick, expected] : picks) {
        std::vector<std::string> args = {"convert", input, "-o", "-", "--to", "map"};
        args.insert(args.end(), pick.begin(), pick.end());
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, expected) << (pick.empty() ? "" : pick.back());
    }
    const ToolRun beyond = RunTool({"convert", input, "-o", "-", "--to", "map", "--index", "4"});
    EXPECT_EQ(beyond.status, 1);
    EXPECT_EQ(beyond.out, "");
    EXPECT_EQ(beyond.err, "sfumatrix-map: " + input + ": il file contiene 3 gradienti, non c'è il numero 4.\n");
}

TEST(MultiGradient, AllWritesSafeNamesAndNeverOverwrites)
{
    const ScratchFolder folder;
    const std::string input = folder.write("tre.ugr", kThreeGradients);
    const fs::path out = folder.path() / "uscita";
    fs::create_directory(out);
    for (int run = 0; run < 2; ++run) {
        const ToolRun done = RunTool({"convert", "--all", input, "-o", out.string() + "/"});
        EXPECT_EQ(done.status, 0) << done.err;
        EXPECT_EQ(done.out + done.err, "");
    }
    EXPECT_EQ(FolderEntries(out), (std::vector<std::string>{"Alba (2).map", "Alba.map", "Notte blu (2).map",
                                                            "Notte blu.map", "_a_b (2).map", "_a_b.map"}));
    for (const char* copy : {"", " (2)"}) {
        EXPECT_EQ(ReadFile(out / ("Alba" + std::string(copy) + ".map")), kRed);
        EXPECT_EQ(ReadFile(out / ("Notte blu" + std::string(copy) + ".map")), kGreen);
        EXPECT_EQ(ReadFile(out / ("_a_b" + std::string(copy) + ".map")), kBlue);
    }
}

// Mandelbulber closes every gradient on its first colour: a map ending
// elsewhere is refused unless forced, and forced it keeps every other entry.
TEST(MultiGradient, MandelbulberTakesAnOpenMapOnlyWithForce)
{
    const ScratchFolder folder;
    const MapTableType ramp = GenerateMap(std::vector<KeyColor>{{0, 0, 0, 0}, {255, 128, 0, 0}}).map;
    ASSERT_NE(ramp(1), ramp(kMapEntries));
    const std::string input = folder.write("rampa.map", MapFileText(ramp));
    const fs::path output = folder.path() / "rampa.gradient";

    const ToolRun refused = RunTool({"convert", input, "-o", output.string()});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("--force"), std::string::npos) << refused.err;
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"rampa.map"});

    const ToolRun forced = RunTool({"convert", "--force", input, "-o", output.string()});
    EXPECT_EQ(forced.status, 0) << forced.err;
    const ToolRun back = RunTool({"convert", output.string(), "-o", "-", "--to", "map"});
    ASSERT_EQ(back.status, 0) << back.err;
    const MapReadResult read = ReadMapText(back.out);
    ASSERT_FALSE(read.failure);
    for (int k = 1; k < kMapEntries; ++k)
        EXPECT_EQ(read.map(k), ramp(k)) << k;
    EXPECT_EQ(read.map(kMapEntries), ramp(1));
}

} // namespace
} // namespace sfumatrix::test
