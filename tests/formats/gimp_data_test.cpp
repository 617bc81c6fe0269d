// Every gradient and palette Debian's gimp-data ships comes in, and a few of
// them give the colours worked out by hand from their files.

#include "gimp_gradient.h"
#include "gimp_gradient_writer.h"
#include "gimp_palette.h"
#include "format_registry.h"
#include "positioned_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace sfumatrix::formats {
namespace {

namespace fs = std::filesystem;

const fs::path kGimpData = "/usr/share/gimp/2.0";

std::string FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<fs::path> FilesIn(const fs::path& folder, const std::string& extension)
{
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == extension)
                files.push_back(entry.path());
    return files;
}

TEST(GimpData, EveryShippedGradientImports)
{
    const std::vector<fs::path> files = FilesIn(kGimpData / "gradients", ".ggr");
    ASSERT_GE(files.size(), 70u) << "gimp-data is not installed (scripts/test.sh installs it)";
    for (const fs::path& file : files) {
        const GradientsResult result = ReadAs(*FormatNamed("ggr"), FileBytes(file), file.string());
        EXPECT_FALSE(result.failure) << file << ": " << result.failure->reason;
    }
}

// Each gradient's map written back as straight segments between the fewest
// exact keys, and read again: within 2 per channel (in fact within 1).
TEST(GimpData, EveryShippedGradientSurvivesAMapAndBack)
{
    const std::vector<fs::path> files = FilesIn(kGimpData / "gradients", ".ggr");
    ASSERT_GE(files.size(), 70u) << "gimp-data is not installed (scripts/test.sh installs it)";
    for (const fs::path& file : files) {
        const GradientsResult first = ReadGimpGradient(FileBytes(file));
        ASSERT_EQ(first.gradients.size(), 1u) << file;
        const MapTableType& map = first.gradients.front().map;
        const GradientsResult again
            = ReadGimpGradient(GimpGradientText(FitKeyColors(map, 0), file.stem().string()));
        ASSERT_EQ(again.gradients.size(), 1u) << file << ": " << again.failure->reason;
        int worst = 0;
        for (int k = 1; k <= kMapEntries; ++k) {
            const MapEntry& a = map(k);
            const MapEntry& b = again.gradients.front().map(k);
            worst = std::max({worst, std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)});
        }
        EXPECT_LE(worst, 2) << file;
    }
}

TEST(GimpData, EveryShippedPaletteImports)
{
    const std::vector<fs::path> files = FilesIn(kGimpData / "palettes", ".gpl");
    ASSERT_GE(files.size(), 40u) << "gimp-data is not installed (scripts/test.sh installs it)";
    for (const fs::path& file : files) {
        const GradientsResult result = ReadAs(*FormatNamed("gpl"), FileBytes(file), file.string());
        EXPECT_FALSE(result.failure) << file << ": " << result.failure->reason;
    }
}

MapTableType GradientMap(const std::string& name)
{
    const GradientsResult result = ReadGimpGradient(FileBytes(kGimpData / "gradients" / name));
    EXPECT_EQ(result.gradients.size(), 1u) << name;
    return !result.gradients.empty() ? result.gradients.front().map : MapTableType{};
}

// One HSV segment from red round to red, counter-clockwise: the hue is x.
// Entry 65: h = 64/255, second sixth with f = 129/255, green 1, red
// 1 - f = 126/255. Entry 129: h = 128/255, fourth sixth with f = 3/255,
// blue 1, green 252/255. Entry 256: h = 1, the circle closed, red again.
TEST(GimpData, FullSaturationSpectrumByHand)
{
    const MapTableType map = GradientMap("Full_saturation_spectrum_CCW.ggr");
    EXPECT_EQ(map(1), (MapEntry{255, 0, 0}));
    EXPECT_EQ(map(65), (MapEntry{126, 255, 0}));
    EXPECT_EQ(map(129), (MapEntry{0, 252, 255}));
    EXPECT_EQ(map(256), (MapEntry{255, 0, 0}));
}

// Greens: entry 1 is the first segment's left colour, 0.146341 0.393939
// 0.133992 times 255 = 37.3 100.5 34.2. Entry 180 (x = 0.701961) lies in the
// seventh segment, curved, from 0.657763 to 0.757930 with its middle at
// 0.709516: pos = 0.441243, middle = 0.516667, factor = 2^(-ln pos / ln
// middle) = 0.423674, mixing 0.272727 0.214990 0.203431 towards 0.430776
// 0.666667 0.326636: 86.62 103.62 65.19.
TEST(GimpData, GreensByHand)
{
    const MapTableType map = GradientMap("Greens.ggr");
    EXPECT_EQ(map(1), (MapEntry{37, 100, 34}));
    EXPECT_EQ(map(180), (MapEntry{87, 104, 65}));
}

TEST(GimpData, PalettesByHand)
{
    // Bears: 256 colours, the first "  8   8   8\tgrey3", the second " 68  44  44".
    const GradientsResult bears = ReadGimpPalette(FileBytes(kGimpData / "palettes" / "Bears.gpl"));
    ASSERT_EQ(bears.gradients.size(), 1u);
    ASSERT_TRUE(bears.gradients.front().evenKeys.empty());
    EXPECT_EQ(bears.gradients.front().map(1), (MapEntry{8, 8, 8}));
    EXPECT_EQ(bears.gradients.front().map(2), (MapEntry{68, 44, 44}));

    // Named Colors: 448 colours; entry 2 is nearest to 447/255 = 1.75, so it
    // takes colour 2 counted from 0, the third line: "245 245 245 white smoke".
    const GradientsResult named = ReadGimpPalette(FileBytes(kGimpData / "palettes" / "Named_Colors.gpl"));
    ASSERT_EQ(named.gradients.size(), 1u);
    ASSERT_TRUE(named.gradients.front().evenKeys.empty());
    EXPECT_EQ(named.gradients.front().map(1), (MapEntry{255, 250, 250}));
    EXPECT_EQ(named.gradients.front().map(2), (MapEntry{245, 245, 245}));

    // Warm Colors: 7 colours, which become 7 evenly spaced key colours.
    const GradientsResult warm = ReadGimpPalette(FileBytes(kGimpData / "palettes" / "Warm_Colors.gpl"));
    ASSERT_EQ(warm.gradients.size(), 1u);
    ASSERT_FALSE(warm.gradients.front().evenKeys.empty());
    ASSERT_EQ(warm.gradients.front().evenKeys.size(), 7u);
    EXPECT_EQ(warm.gradients.front().evenKeys.front(), (KeyColor{196, 9, 9, 0}));
    EXPECT_EQ(warm.gradients.front().evenKeys.back(), (KeyColor{117, 0, 0, 0}));
}

} // namespace
} // namespace sfumatrix::formats
