// Tests that random and adjust make the very bytes the cores make, a drawn seed being told, and exit 1 or 2
// on a bad map or misuse.

#include "tool_runner.h"

#include "adjustment.h"
#include "map_file_format.h"
#include "random_palette.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sfumatrix::test {
namespace {

using design::RandomPaletteOptions;

// Pairs a random command's arguments with the core options they must mean.
struct RandomCase {
    std::vector<std::string> args;
    RandomPaletteOptions options;
};

std::vector<RandomCase> RandomCases()
{
    RandomPaletteOptions harmony;
    // The largest 64-bit seed, 2^64 - 1; one more is a usage error below.
    harmony.seed = 18446744073709551615u;
    RandomPaletteOptions tetradic;
    tetradic.scheme = design::HarmonyScheme::Tetradic;
    tetradic.keys = 9;
    tetradic.contour = design::LightnessContour::Wave;
    tetradic.cyclic = true;
    tetradic.seed = 7;
    RandomPaletteOptions cosine;
    cosine.method = design::RandomMethod::Cosine;
    cosine.seed = 123;
    RandomPaletteOptions walk;
    walk.method = design::RandomMethod::Walk;
    walk.keys = 3;
    walk.cyclic = true;
    walk.seed = 0;
    // The last case gives its flags in a different order, so the options cannot depend on the
    // order they come in.
    return {
        {{"--seed", "18446744073709551615"}, harmony},
        {{"--scheme", "tetradic", "--keys", "9", "--contour", "wave", "--cyclic", "--seed", "7"}, tetradic},
        {{"--method", "cosine", "--seed", "123"}, cosine},
        {{"--seed", "0", "--method", "walk", "--cyclic", "--keys", "3"}, walk},
    };
}

TEST(Random, SameSeedSameBytesAsTheCore)
{
    const ScratchFolder folder;
    for (const RandomCase& c : RandomCases()) {
        std::vector<std::string> args{"random"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const std::string expected = MapFileText(design::RandomPalette(c.options));
        const ToolRun out = RunTool(args);
        EXPECT_EQ(out.status, 0) << out.err;
        EXPECT_EQ(out.err, "");
        // args[2] names the case in a failure: the seed in the first case, the scheme or method in
        // the others.
        EXPECT_EQ(out.out, expected) << args[2];

        // The same path serves every case; each run overwrites the file and the check reads the
        // latest one.
        const std::string file = (folder.path() / "r.map").string();
        // With -o the map goes to the file and standard output stays empty.
        args.insert(args.end(), {"-o", file});
        const ToolRun written = RunTool(args);
        EXPECT_EQ(written.status, 0) << written.err;
        EXPECT_EQ(written.out, "");
        EXPECT_EQ(ReadFile(file), expected);
    }
}

// Without --seed the drawn seed is told, and gives the same map again.
TEST(Random, DrawnSeedIsToldAndMakesTheMapAgain)
{
    const ToolRun drawn = RunTool({"random", "--method", "walk"});
    ASSERT_EQ(drawn.status, 0) << drawn.err;
    const std::vector<std::string> lines = drawn.errLines();
    ASSERT_EQ(lines.size(), 1u) << drawn.err;
    // rfind from 0 tests a prefix: the only stderr line must begin "seme: ", and the six
    // characters after it form the seed.
    ASSERT_EQ(lines[0].rfind("seme: ", 0), 0u) << lines[0];
    const std::string seed = lines[0].substr(6);
    const ToolRun again = RunTool({"random", "--method", "walk", "--seed", seed});
    EXPECT_EQ(again.out, drawn.out);
    // Relies on two unseeded runs drawing different seeds.
    EXPECT_NE(RunTool({"random", "--method", "walk"}).out, drawn.out); // another seed each run
}

// Red k-1, green 7k mod 256, blue 255 - (k-1)/3; for k = 10 the entry is 9, 70, 252.
MapTableType SomeMap()
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map.at(k) = MapEntry{static_cast<std::int16_t>(k - 1), static_cast<std::int16_t>(k * 7 % 256),
                             static_cast<std::int16_t>(255 - (k - 1) / 3)};
    return map;
}

TEST(Adjust, NoOptionsGiveTheSameMap)
{
    const ScratchFolder folder;
    const std::string bytes = MapFileText(SomeMap());
    const std::string file = folder.write("m.map", bytes);
    const ToolRun run = RunTool({"adjust", file});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, bytes);
    // Neutral values for every option, with the map read from standard input through "-", must
    // also leave the bytes unchanged.
    const ToolRun neutral = RunTool({"adjust", "--hue", "0", "--chroma", "100", "--lightness", "0", "--contrast", "100",
                                     "--gamma", "1", "-"},
                                    bytes);
    EXPECT_EQ(neutral.out, bytes);
}

TEST(Adjust, EveryOptionAsTheCoreDoesIt)
{
    const ScratchFolder folder;
    const std::string file = folder.write("m.map", MapFileText(SomeMap()));
    // The core adjustment with the same five values the flags give, in the same order.
    design::Adjustment adjustment{-45.5, 150, 5, 80, 1.8};
    const ToolRun run = RunTool({"adjust", "--hue", "-45.5", "--chroma", "150", "--lightness", "5", "--contrast", "80",
                                 "--gamma", "1.8", file, "-o", (folder.path() / "out.map").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFile(folder.path() / "out.map"), MapFileText(design::AdjustedMap(SomeMap(), adjustment)));
}

TEST(Adjust, BadMapExitsOne)
{
    // Binary bytes on standard input, with the length of 6 given so the embedded NULs are kept; a
    // map that cannot be read exits 1, not 2.
    const ToolRun run = RunTool({"adjust", "-"}, std::string("\x7f" "ELF\0\0", 6));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(RunTool({"adjust", "assente.map"}).status, 1);
}

TEST(Design, UsageErrorsExitTwo)
{
    // Covers extra arguments, unknown names, key counts of 1 and 17, a seed of 2^64, a negative
    // seed, a fractional seed, a repeated flag, options that do not fit the chosen method, and
    // adjust values out of range, with a decimal comma or set to nan.
    const std::vector<std::vector<std::string>> cases = {
        {"random", "a.map"},
        {"random", "--method", "plasma"},
        {"random", "--scheme", "mono"},
        {"random", "--contour", "flat"},
        {"random", "--keys", "1"},
        {"random", "--keys", "17"},
        {"random", "--seed", "18446744073709551616"},
        {"random", "--seed", "-1"},
        {"random", "--seed", "1.5"},
        {"random", "--cyclic", "--cyclic"},
        {"random", "--method", "cosine", "--keys", "4"},
        {"random", "--method", "walk", "--scheme", "triadic"},
        {"random", "--method", "cosine", "--contour", "wave"},
        {"adjust"},
        {"adjust", "a.map", "b.map"},
        {"adjust", "--hue", "181", "a.map"},
        {"adjust", "--chroma", "-1", "a.map"},
        {"adjust", "--lightness", "100.5", "a.map"},
        {"adjust", "--contrast", "401", "a.map"},
        {"adjust", "--gamma", "0.09", "a.map"},
        {"adjust", "--gamma", "1,5", "a.map"},
        {"adjust", "--hue", "nan", "a.map"},
    };
    for (const auto& args : cases)
        ExpectUsageError(args);
}

TEST(Design, HelpShowsBothCommands)
{
    const ToolRun help = RunTool({"--help"});
    // Each command's usage line must appear somewhere in the help text.
    for (const char* usage : {"sfumatrix-map random [--method harmony|cosine|walk]", "sfumatrix-map adjust [--hue GRADI]"})
        EXPECT_NE(help.out.find(usage), std::string::npos) << usage;
}

} // namespace
} // namespace sfumatrix::test
