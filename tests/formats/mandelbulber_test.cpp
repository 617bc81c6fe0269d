#include "mandelbulber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace sfumatrix::formats {
namespace {

struct Expected {
    int entry;
    MapEntry colour;
};

struct ReadCase {
    const char* what;
    std::string text;
    std::vector<std::string> names;
    std::vector<Expected> entries; // of the first gradient
};

// Entry k samples x = (k - 1) * (1/255), in floats; in a segment
// d = (x - p1) / (p2 - p1) and each channel is the whole part of
// c1 (1 - d) + c2 d.
const std::vector<ReadCase> kReadCases = {
    // (100,0,0) at 0, (0,0,200) at 5000, and the first colour again at 10000.
    // k = 64: x = 0.24706, d = 0.49412: R 50.59, B 98.82. k = 192: x = 0.74902,
    // d = 0.49804 towards the closing copy: R 49.80, B 100.39.
    {"the first colour closes the gradient",
     "0 640000 5000 0000c8\n",
     {""},
     {{1, {100, 0, 0}}, {64, {50, 0, 98}}, {192, {49, 0, 100}}, {256, {100, 0, 0}}}},
    // Red and green both at 0: x = 0 falls in the zero-width segment between
    // them and takes red. The closing red sorts before the white at 10000, so
    // entry 256 is red. k = 2: d = 0.0098 from green to blue: G 252.5, B 2.5.
    // k = 103: x = 102 * (1/255) lands a hair past the stop at 0.4 in floats,
    // so blue is mixed with a trace of the closing red: B 254.99..., cut to
    // 254. k = 200: d = 0.634 from blue to the closing red: R 161.67, B 93.33.
    {"a zero-width segment gives its first colour",
     "0 ff0000 0 00ff00 4000 0000ff 10000 ffffff\n",
     {""},
     {{1, {255, 0, 0}}, {2, {0, 252, 2}}, {103, {0, 0, 254}}, {200, {161, 0, 93}}, {256, {255, 0, 0}}}},
    // Before the first stop (0.2) the first colour; k = 52, x = 51 * (1/255),
    // lands a hair past 0.2 in floats: G 254.99..., cut to 254; k = 53 is
    // d = 0.0098 from green to blue. Over two lines, with a ';'.
    {"before the first stop, its colour",
     "# gradiente\n2000 00ff00\n6000 0000FF;\n\n",
     {""},
     {{1, {0, 255, 0}}, {51, {0, 255, 0}}, {52, {0, 254, 0}}, {53, {0, 252, 2}}, {256, {0, 255, 0}}}},
    // Stops out of order are sorted; the closing copy is the first in the file.
    {"stops are sorted by position",
     "5000 0000c8 0 640000\n",
     {""},
     {{1, {100, 0, 0}}, {64, {50, 0, 98}}, {256, {0, 0, 200}}}},
    // Mandelbulber's gradient editor saves one line after a [gradient] mark,
    // and its loader reads that line only: what follows is not looked at.
    {"the editor's one line",
     "[gradient] 0 640000 5000 0000c8\nnon un gradiente\n",
     {""},
     {{1, {100, 0, 0}}, {64, {50, 0, 98}}, {192, {49, 0, 100}}, {256, {100, 0, 0}}}},
    // Single precision, as Mandelbulber: k = 8 samples x = 7 * (1/255 as a
    // float), d = x / 0.1, and 255 d is 70 exactly in floats; in doubles it is
    // 69.99999999999999, and with x = 7 / 255 in floats 69.99999: 69 both.
    {"the mix is a float's",
     "0 000000 1000 ffffff\n",
     {""},
     {{8, {70, 70, 70}}, {10, {90, 90, 90}}}},
    // A .fract file: every ..._gradient parameter, named after it; other
    // parameters (a colour list not named _gradient among them) ignored.
    // k = 64 of the second: x = 0.24706, d = 0.98824 from 200 to 0: 2.35.
    {"the gradients of a settings file",
     "# Mandelbulber settings file\r\n# version 2.34\r\n[main_parameters]\r\nDE_factor 0,6;\r\n"
     "mat1_surface_color_gradient 0 640000 5000 0000c8;\r\nnebula_iterations_colors 0 000000 100 zz;\r\n"
     "[fractal_1]\r\nmat2_luminosity_gradient 0 c80000 2500 000000;\r\n",
     {"mat1_surface_color_gradient", "mat2_luminosity_gradient"},
     {{1, {100, 0, 0}}, {64, {50, 0, 98}}, {192, {49, 0, 100}}}},
};

TEST(Mandelbulber, ReadsTheCasesTable)
{
    for (const ReadCase& c : kReadCases) {
        const GradientsResult result = ReadMandelbulber(c.text);
        ASSERT_FALSE(result.failure) << c.what << ": " << result.failure->reason;
        ASSERT_EQ(result.gradients.size(), c.names.size()) << c.what;
        for (std::size_t i = 0; i < c.names.size(); ++i)
            EXPECT_EQ(result.gradients[i].name, c.names[i]) << c.what;
        for (const Expected& e : c.entries)
            EXPECT_EQ(result.gradients[0].map(e.entry), e.colour) << c.what << ", entry " << e.entry;
        EXPECT_EQ(result.gradients[0].synthesisTolerance, 1) << c.what;
    }
    const GradientsResult settings = ReadMandelbulber(kReadCases.back().text);
    EXPECT_EQ(settings.gradients[1].map(64), (MapEntry{2, 0, 0}));
}

struct RefusalCase {
    const char* what;
    std::string text;
    std::int64_t line;
    std::string reasonPart;
};

const std::vector<RefusalCase> kRefusals = {
    {"position without colour", "0 ff0000\n5000\n", 2, "senza il suo colore"},
    {"colour not six hex digits", "0 ff00g0\n", 1, "\"ff00g0\" non è un colore"},
    {"short colour", "0 fff\n", 1, "\"fff\" non è un colore"},
    {"position past 10000", "0 ff0000 10001 00ff00\n", 1, "\"10001\" non è una posizione"},
    {"position not whole", "0 ff0000 5e3 00ff00\n", 1, "\"5e3\" non è una posizione"},
    {"negative position", "[main_parameters]\nx_gradient -1 ff0000;\n", 2, "\"-1\" non è una posizione"},
    {"more after the ';'", "0 ff0000;\n5000 00ff00\n", 2, "segue il ;"},
    {"odd words in a parameter", "[p]\nmat1_surface_color_gradient 0 ff0000 10;\n", 2, "senza il suo colore"},
    {"parameter without stops", "[p]\nmat1_surface_color_gradient ;\n", 2, "senza nessun colore"},
    {"settings without gradients", "# Mandelbulber settings file\n[main_parameters]\nDE_factor 1;\n", 0,
     "nessun gradiente"},
    {"empty file", "", 0, "nessun gradiente"},
    {"only comments", "# nulla\n", 0, "nessun gradiente"},
    {"one line with a position alone", "[gradient] 0 ff0000 5000\n", 1, "senza il suo colore"},
    {"one line with a bad colour", "# x\n[gradient] 0 ff0000 5000 red\n", 2, "\"red\" non è un colore"},
    {"one line without stops", "[gradient]\n0 ff0000\n", 0, "nessun colore"},
};

TEST(Mandelbulber, RefusesNamingTheLine)
{
    for (const RefusalCase& c : kRefusals) {
        const GradientsResult result = ReadMandelbulber(c.text);
        ASSERT_TRUE(result.failure) << c.what;
        EXPECT_TRUE(result.gradients.empty()) << c.what;
        EXPECT_EQ(result.failure->lineNumber, c.line) << c.what;
        EXPECT_NE(result.failure->reason.find(c.reasonPart), std::string::npos)
            << c.what << ": " << result.failure->reason;
    }
}

TEST(Mandelbulber, CanHoldOnlyAMapThatEndsOnItsFirstColour)
{
    MapTableType map;
    map(1) = MapEntry{10, 20, 30};
    map(256) = MapEntry{10, 20, 30};
    EXPECT_TRUE(MandelbulberCanHold(map));
    map(256) = MapEntry{10, 20, 31};
    EXPECT_FALSE(MandelbulberCanHold(map));
    map(1) = MapEntry{255, 0, 0};
    map(256) = MapEntry{300, 0, 0}; // both written as 255
    EXPECT_TRUE(MandelbulberCanHold(map));
}

TEST(Mandelbulber, WritesTwoStopsAroundEachEntry)
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map(k) = MapEntry{static_cast<std::int16_t>(k - 1), 255, 255};
    const std::string text = MandelbulberText(map, {}, "x");
    // Mandelbulber's one line, with its mark. Entry 2 is at 39.2: two stops
    // some way either side, c then c + 1 (255 stays).
    EXPECT_TRUE(text.starts_with("[gradient] 0 00ffff ")) << text.substr(0, 60);
    EXPECT_NE(text.find(" 01ffff "), std::string::npos);
    EXPECT_NE(text.find(" 02ffff "), std::string::npos);
    EXPECT_NE(text.find(" feffff "), std::string::npos);
    EXPECT_TRUE(text.ends_with(" ffffff\n")) << text.substr(text.size() - 40);
    EXPECT_EQ(std::count(text.begin(), text.end(), ' '), 2 * (1 + 2 * 254));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
}

MapTableType PatternMap(int shift)
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map(k) = MapEntry{static_cast<std::int16_t>((k + shift) % 256), static_cast<std::int16_t>((7 * k + shift) % 256),
                          static_cast<std::int16_t>((255 - k + 3 * shift) % 256)};
    return map;
}

// Across the 256 shifts every entry takes every value 0..255 in each
// channel, so every stop pair is checked with every colour: exact.
TEST(Mandelbulber, RoundTripIsExactForMapsItCanHold)
{
    for (int shift = 0; shift < 256; ++shift) {
        MapTableType map = PatternMap(shift);
        map(256) = map(1);
        ASSERT_TRUE(MandelbulberCanHold(map));
        const GradientsResult back = ReadMandelbulber(MandelbulberText(map, FitKeyColors(map, 0), "x"));
        ASSERT_FALSE(back.failure) << back.failure->reason;
        ASSERT_EQ(back.gradients.size(), 1u);
        ASSERT_EQ(back.gradients[0].map, map) << shift;
    }
}

TEST(Mandelbulber, AMapItCannotHoldEndsOnItsFirstColour)
{
    const MapTableType map = PatternMap(5);
    ASSERT_FALSE(MandelbulberCanHold(map));
    const GradientsResult back = ReadMandelbulber(MandelbulberText(map, FitKeyColors(map, 0), "x"));
    ASSERT_FALSE(back.failure) << back.failure->reason;
    for (int k = 1; k < kMapEntries; ++k)
        EXPECT_EQ(back.gradients[0].map(k), map(k)) << k;
    EXPECT_EQ(back.gradients[0].map(256), map(1));
}

} // namespace
} // namespace sfumatrix::formats
