// Tests that convert carries maps and palettes between formats, exactly or within bounds, and that a refused file
// is named with its line and nothing is written.

#include "tool_runner.h"

#include "map_file_format.h"
#include "map_generation.h"
#include "map_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace sfumatrix::test {
namespace {

namespace fs = std::filesystem;

// GIMP's shipped data; tests using it fail with a message if it is not installed.
const fs::path kGimpData = "/usr/share/gimp/2.0";

// Seeded mt19937, so the same seed always gives the same map; every channel is drawn from 0..255.
MapTableType NoiseMap(std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> component(0, 255);
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map(k) = MapEntry{static_cast<std::int16_t>(component(random)), static_cast<std::int16_t>(component(random)),
                          static_cast<std::int16_t>(component(random))};
    return map;
}

MapTableType GeneratedMap(std::vector<KeyColor> keys) { return GenerateMap(keys).map; }

// Maps of every kind a user converts: generated ones, noise, flat ones, a ramp
// that rises by one every few entries.
std::vector<std::pair<std::string, MapTableType>> SampleMaps()
{
    // Red rises by one every five entries, green falls every three, blue alternates 200 and 0:
    // entry 1 is (0, 255, 200), entry 6 is (1, 254, 0).
    MapTableType slowRamp;
    for (int k = 1; k <= kMapEntries; ++k)
        slowRamp(k) = MapEntry{static_cast<std::int16_t>((k - 1) / 5), static_cast<std::int16_t>(255 - (k - 1) / 3),
                               static_cast<std::int16_t>(k % 2 * 200)};
    MapTableType white;
    white.fill(MapEntry{255, 255, 255});
    return {
        {"nero_arancione_bianco", GeneratedMap({{0, 0, 0, 0}, {255, 128, 0, 0}, {255, 255, 255, 0}})},
        {"dieci_chiavi", GeneratedMap({{0, 0, 0, 0}, {10, 255, 100, 0}, {200, 3, 7, 0}, {255, 255, 0, 0},
                                       {0, 0, 255, 0}, {30, 60, 90, 0}, {255, 0, 255, 0}, {1, 2, 3, 0},
                                       {128, 128, 128, 0}, {250, 240, 230, 0}})},
        {"rumore_1", NoiseMap(1)},
        {"rumore_2", NoiseMap(2)},
        {"rampa_lenta", slowRamp},
        {"nera", MapTableType{}},
        {"bianca", white},
    };
}

// A read failure is recorded as a test failure, but the map is returned anyway.
MapTableType ReadMapFile(const fs::path& path)
{
    const MapReadResult read = ReadMapText(ReadFile(path));
    EXPECT_FALSE(read.failure) << path;
    return read.map;
}

// Largest absolute difference of any channel over all entries: red 10 against 12 gives 2.
int WorstChannelDifference(const MapTableType& a, const MapTableType& b)
{
    int worst = 0;
    for (int k = 1; k <= kMapEntries; ++k)
        worst = std::max({worst, std::abs(a(k).R - b(k).R), std::abs(a(k).G - b(k).G), std::abs(a(k).B - b(k).B)});
    return worst;
}

// Runs convert from one file to another in the folder; both names relative.
ToolRun Convert(const ScratchFolder& folder, const std::string& from, const std::string& to,
                std::vector<std::string> options = {})
{
    // Options go before the input path, then "-o" and the output, both inside the folder.
    std::vector<std::string> args = {"convert"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back((folder.path() / from).string());
    args.push_back("-o");
    args.push_back((folder.path() / to).string());
    return RunTool(args);
}

// A successful conversion prints nothing on either stream.
void ExpectDone(const ToolRun& run)
{
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "");
}

TEST(Convert, MapToPngToMapAndMapToGplToMapGiveTheSameBytes)
{
    const ScratchFolder folder;
    // Through png and through gpl, every sample map must come back with the same bytes.
    for (const auto& [name, map] : SampleMaps()) {
        SCOPED_TRACE(name);
        const std::string bytes = MapFileText(map);
        folder.write(name + ".map", bytes);
        for (const char* middle : {".png", ".gpl"}) {
            ExpectDone(Convert(folder, name + ".map", name + middle));
            ExpectDone(Convert(folder, name + middle, name + "_indietro.map"));
            EXPECT_EQ(ReadFile(folder.path() / (name + "_indietro.map")), bytes) << middle;
        }
    }
}

// Through a gradient the colours may move by at most 2 per channel, and the gradient's Name comes
// from the file name.
TEST(Convert, MapToGgrToMapStaysWithinTwoPerChannel)
{
    const ScratchFolder folder;
    for (const auto& [name, map] : SampleMaps()) {
        SCOPED_TRACE(name);
        folder.write(name + ".map", MapFileText(map));
        ExpectDone(Convert(folder, name + ".map", name + ".ggr"));
        ExpectDone(Convert(folder, name + ".ggr", name + "_indietro.map"));
        EXPECT_LE(WorstChannelDifference(ReadMapFile(folder.path() / (name + "_indietro.map")), map), 2);
        EXPECT_EQ(ReadFile(folder.path() / (name + ".ggr")).rfind("GIMP Gradient\nName: " + name + "\n", 0), 0u);
    }
}

// GIMP's own gradients (curved and linear segments, both HSV directions)
// turned into maps and the maps into straight-segment gradients: within 2
// again. The formats tests take every shipped gradient this way in-process.
TEST(Convert, ShippedGradientsGoThroughAMapAndBack)
{
    const ScratchFolder folder;
    for (const char* name : {"Greens.ggr", "Full_saturation_spectrum_CW.ggr", "Abstract_1.ggr", "Sunrise.ggr"}) {
        SCOPED_TRACE(name);
        const fs::path gradient = kGimpData / "gradients" / name;
        // A missing GIMP install fails the test rather than skipping it.
        ASSERT_TRUE(fs::exists(gradient)) << "gimp-data is not installed (scripts/test.sh installs it)";
        const fs::path map = folder.path() / "da_gimp.map";
        // The map made from GIMP's gradient is the reference the round trip through our own
        // gradient is measured against.
        ASSERT_EQ(RunTool({"convert", gradient.string(), "-o", map.string()}).status, 0);
        ExpectDone(Convert(folder, "da_gimp.map", "nostro.ggr"));
        ExpectDone(Convert(folder, "nostro.ggr", "indietro.map"));
        EXPECT_LE(WorstChannelDifference(ReadMapFile(folder.path() / "indietro.map"), ReadMapFile(map)), 2);
    }
}

TEST(Convert, EveryShippedPaletteBecomesAMap)
{
    std::vector<fs::path> palettes;
    // Only .gpl files count as palettes.
    for (const auto& entry : fs::directory_iterator(kGimpData / "palettes"))
        if (entry.path().extension() == ".gpl")
            palettes.push_back(entry.path());
    // Fewer than 40 palettes is taken to mean the data is not installed.
    ASSERT_GE(palettes.size(), 40u) << "gimp-data is not installed (scripts/test.sh installs it)";
    for (const fs::path& palette : palettes) {
        // Without an extension on "-", --to map names the output format; each map must print 256
        // lines.
        const ToolRun run = RunTool({"convert", palette.string(), "-o", "-", "--to", "map"});
        EXPECT_EQ(run.status, 0) << palette << run.err;
        EXPECT_EQ(SplitLines(run.out).size(), 256u) << palette;
    }
}

TEST(Convert, AShortPaletteBecomesEvenlySpacedKeysAndTheirMap)
{
    const ScratchFolder folder;
    folder.write("tre.gpl", "GIMP Palette\nName: Tre\n#\n0 0 0\tnero\n255 128 0\tarancione\n255 255 255\tbianco\n");
    ExpectDone(Convert(folder, "tre.gpl", "tre.map"));
    // A three-colour palette must give exactly the map generated from the same three keys.
    EXPECT_EQ(ReadFile(folder.path() / "tre.map"),
              MapFileText(GeneratedMap({{0, 0, 0, 0}, {255, 128, 0, 0}, {255, 255, 255, 0}})));
    // As a gradient, the keys stay where the generation puts them: entries 1, 129, 256.
    ExpectDone(Convert(folder, "tre.gpl", "tre.ggr"));
    const std::vector<std::string> lines = SplitLines(ReadFile(folder.path() / "tre.ggr"));
    // Header, Name, segment count 2 and one line for each segment.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], "2");
    // Keys at entries 1, 129 and 256 sit at 0, 128/255 = 0.50196... and 1; the first segment's
    // middle is 64/255 = 0.25098..., its colours run from black to (1, 0.50196, 0) with alpha 1.
    EXPECT_EQ(lines[3].rfind("0 0.25098039215686274 0.5019607843137255 0 0 0 1 1 0.5019607843137255 0 1 ", 0), 0u)
        << lines[3];
    // The second segment begins where the first ends.
    EXPECT_EQ(lines[4].rfind("0.5019607843137255 ", 0), 0u) << lines[4];
}

TEST(Convert, OptionsNameFormatsTheExtensionsDoNotAndDashIsAStream)
{
    const ScratchFolder folder;
    const MapTableType map = NoiseMap(3);
    // A .txt extension says nothing about the format, so --from map is required.
    const std::string path = folder.write("mappa.txt", MapFileText(map));
    // Standard output as a palette, then standard input back to a map.
    const ToolRun gpl = RunTool({"convert", "--from", "map", "--to", "gpl", path, "-o", "-"});
    ASSERT_EQ(gpl.status, 0) << gpl.err;
    // The palette's Name comes from the file's stem, "mappa", with 16 columns.
    EXPECT_EQ(gpl.out.rfind("GIMP Palette\nName: mappa\nColumns: 16\n#\n", 0), 0u);
    // The format name is accepted in capitals, and "-" reads the palette back from standard input.
    const ToolRun back = RunTool({"convert", "--from", "GPL", "-", "-o", "-", "--to", "map"}, gpl.out);
    ASSERT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(back.out, MapFileText(map));
}

// An old map whose first line carries a comment after the colour reads as
// the map its name says, not as a table that one line resembles; and a
// palette whose name lies still reads by its mark.
TEST(Convert, AMapWithACommentOnItsFirstLineAndFilesWhoseNameLies)
{
    const ScratchFolder folder;
    MapTableType map = NoiseMap(4);
    map(1) = MapEntry{117, 122, 127};
    std::string text = MapFileText(map);
    // Inserts text before the first '\r', so the first line carries a comment after its colour.
    text.insert(text.find('\r'), " wind.ftl");
    const std::string old = folder.write("hls17.map", text);
    const ToolRun converted = RunTool({"convert", old, "-o", "-", "--to", "map"});
    ASSERT_EQ(converted.status, 0) << converted.err;
    EXPECT_EQ(converted.out, MapFileText(map));

    const ToolRun gpl = RunTool({"convert", old, "-o", "-", "--to", "gpl"});
    ASSERT_EQ(gpl.status, 0) << gpl.err;
    // A palette saved under a .map name must still read as a palette by its content.
    const std::string lying = folder.write("tavolozza.map", gpl.out);
    const ToolRun back = RunTool({"convert", lying, "-o", "-", "--to", "map"});
    ASSERT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(back.out, MapFileText(map));
}

TEST(Convert, HeightSetsTheRowsOfTheStrip)
{
    const ScratchFolder folder;
    folder.write("m.map", MapFileText(NoiseMap(4)));
    // A PNG's height is the big-endian word at bytes 20..23: 8 of signature, 4 of length, 4 of
    // chunk type and 4 of width come first.
    auto heightOf = [&](const std::string& png) {
        const std::string bytes = ReadFile(folder.path() / png);
        EXPECT_GE(bytes.size(), 24u);
        std::uint32_t h = 0;
        for (std::size_t i = 20; i < 24; ++i)
            h = (h << 8) | static_cast<unsigned char>(bytes[i]);
        return h;
    };
    ExpectDone(Convert(folder, "m.map", "predefinita.png"));
    // The default is 32 rows; 1 and 4096 are the limits, while 0 and 4097 are usage errors below.
    EXPECT_EQ(heightOf("predefinita.png"), 32u);
    ExpectDone(Convert(folder, "m.map", "bassa.png", {"--height", "1"}));
    EXPECT_EQ(heightOf("bassa.png"), 1u);
    ExpectDone(Convert(folder, "m.map", "alta.png", {"--height", "4096"}));
    EXPECT_EQ(heightOf("alta.png"), 4096u);
}

TEST(Convert, ARefusedFileIsNamedWithItsLineAndNothingIsWritten)
{
    const ScratchFolder folder;
    struct Case {
        std::string name;
        std::string bytes;
        std::string where; // FILE or FILE:LINE after "sfumatrix-map: "
    };
    const std::string base = folder.path().string() + "/";
    // Each refused file must be named with the line at fault, except the PNG, which has no lines
    // and is named alone.
    const Case cases[] = {
        {"rotta.gpl", "GIMP Palette\n1 2 3\n4 5\n", base + "rotta.gpl:3"},
        {"finta.gpl", "JASC-PAL\n", base + "finta.gpl:1"},
        {"rotto.ggr", "GIMP Gradient\n1\n0 0.5 1 0 0 0 1 1 1 1 1 9 0\n", base + "rotto.ggr:3"},
        {"finta.png", "non sono un'immagine", base + "finta.png"},
        {"troppo.map", "1 2 3\n4 5 99999\n", base + "troppo.map:2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write(c.name, c.bytes);
        const ToolRun run = Convert(folder, c.name, "uscita.map");
        EXPECT_EQ(run.status, 1);
        const std::vector<std::string> lines = run.errLines();
        ASSERT_EQ(lines.size(), 1u) << run.err;
        EXPECT_EQ(lines[0].rfind("sfumatrix-map: " + c.where + ": ", 0), 0u) << lines[0];
        // A refused input must leave no output file behind.
        EXPECT_FALSE(fs::exists(folder.path() / "uscita.map"));
    }
    // A missing input is named without a line and exits 1.
    const ToolRun missing = Convert(folder, "assente.ggr", "uscita.map");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err.rfind("sfumatrix-map: " + base + "assente.ggr: ", 0), 0u) << missing.err;
}

TEST(Convert, UsageErrorsExitTwo)
{
    // Missing -o or input, two inputs, unknown extensions or formats, "-o -" without --to,
    // --height out of range, non-numeric, missing or on a non-PNG output, bad --index, --all
    // misuse, a repeated --force, and gradients with no map or with two.
    const std::vector<std::vector<std::string>> cases = {
        {"convert"},
        {"convert", "a.map"},
        {"convert", "a.map", "b.map", "-o", "c.png"},
        {"convert", "a.map", "-o", "b.jpg"},
        {"convert", "a.map", "-o", "-"},
        {"convert", "--from", "bmp", "a.x", "-o", "b.png"},
        {"convert", "a.map", "-o", "b.gpl", "--height", "10"},
        {"convert", "a.map", "-o", "b.png", "--height", "0"},
        {"convert", "a.map", "-o", "b.png", "--height", "4097"},
        {"convert", "a.map", "-o", "b.png", "--height", "dieci"},
        {"convert", "a.map", "-o", "b.png", "--height"},
        {"convert", "a.map", "-o", "b.map", "--to", "bmp"},
        {"convert", "a.map", "-o", "b.map", "--index", "0"},
        {"convert", "a.map", "-o", "b.map", "--index", "uno"},
        {"convert", "a.map", "-o", "b.map", "--index", "1", "--name", "x"},
        {"convert", "--all", "a.map", "-o", "d/", "--index", "1"},
        {"convert", "--all", "a.map", "-o", "-"},
        {"convert", "--all", "a.map"},
        {"convert", "a.map", "-o", "b.map", "--force", "--force"},
        {"gradients"},
        {"gradients", "a.map", "b.map"},
    };
    for (const auto& args : cases)
        ExpectUsageError(args);
}

} // namespace
} // namespace sfumatrix::test
