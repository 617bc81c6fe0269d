// Tests the flame reader on hex palettes, sparse colour lists and flam3's collection (looked for only when needed),
// its refusals, and written flames reading back exactly.

#include "flame_palette.h"

#include "text_fixture.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace sfumatrix::formats {
namespace {

// Uses EXPECT rather than ASSERT because gtest cannot return from a non-void helper. An unexpected
// count is reported, and then at(0) throws on an empty list. The streamed failure->reason is
// evaluated only when the expectation fails, so it is only dereferenced when a failure is present.
NamedGradient Only(const GradientsResult& result)
{
    EXPECT_FALSE(result.failure) << result.failure->reason;
    EXPECT_EQ(result.gradients.size(), 1u);
    return result.gradients.at(0);
}


// The three cases cover format names in either case, with or without a count attribute, and hex
// with surrounding newlines. An RGBA palette whose fourth byte of each entry must not reach the
// colour is also covered. A flame with no name attribute is named "Flame 1" after its position.
TEST(FlamePalette, HexPalettesGiveEntryKColourK)
{
    const struct {
        std::string flame;
        std::string name;
    } cases[] = {
        {"<flame name=\"rgb\"><palette count=\"256\" format=\"RGB\">" + kHexRgb + "</palette></flame>", "rgb"},
        {"<flame><palette format=\"rgb\">\n" + kHexRgb + "\n</palette></flame>", "Flame 1"},
        {"<flame name=\"rgba\"><palette count=\"256\" format=\"RGBA\">FF0000ee ff8000EE" + Repeated("01020300", 254)
             + "</palette></flame>",
         "rgba"},
    };
    for (const auto& c : cases) {
        const NamedGradient& gradient = Only(ReadFlame(c.flame));
        EXPECT_EQ(gradient.name, c.name);
        // A palette read entry by entry is exact, so it carries no synthesis tolerance.
        EXPECT_EQ(gradient.synthesisTolerance, 0);
        EXPECT_EQ(gradient.map(1), (MapEntry{255, 0, 0})) << c.name;
        EXPECT_EQ(gradient.map(2), (MapEntry{255, 128, 0})) << c.name;
        // Uses ASSERT so that a wrong fill stops at the first bad entry instead of giving up to
        // 254 reports. The map is indexed from 1 to kMapEntries.
        for (int k = 3; k <= kMapEntries; ++k)
            ASSERT_EQ(gradient.map(k), (MapEntry{1, 2, 3})) << c.name << " " << k;
    }
}

// Worked numbers: at index 255, five of the 16 steps are taken, giving red 100 × 5/16 = 31.25 → 31
// and blue 160 × 11/16 = 110. At index 9, fifteen steps give 93.75 → 94 and 10. The forward run
// from 10 to 250 has 240 steps, so index 130 sits halfway at 50 and 80. Index 11 is 1/240 along,
// giving red 99.58 → 100 and blue 0.67 → 1.
TEST(FlamePalette, SparseColourListsFillRunsLinearlyRoundTheEnd)
{
    // From index 250 to index 10 round the end: 16 steps.
    const NamedGradient& gradient = Only(ReadFlame("<flame name=\"rado\">\n"
                                                   "  <color index=\"10\" rgb=\"100 0 0\"/>\n"
                                                   "  <color index=\"250\" rgb=\"0 0 160\"/>\n"
                                                   "</flame>"));
    const struct {
        int index;
        MapEntry colour;
    } expected[] = {
        {10, {100, 0, 0}},  {250, {0, 0, 160}}, {255, {31, 0, 110}}, // 5/16: 31.25, 110
        {0, {38, 0, 100}},  {2, {50, 0, 80}},   {9, {94, 0, 10}},    // 6/16: 37.5 up to 38
        {130, {50, 0, 80}}, {11, {100, 0, 1}},                        // 1/240 of 160: 0.67
    };
    // File indices start at 0 and map entries start at 1, hence the +1.
    for (const auto& e : expected)
        EXPECT_EQ(gradient.map(e.index + 1), e.colour) << e.index;
}

TEST(FlamePalette, OneColourFillsTheTableAndValuesAreRoundedAndClamped)
{
    // Both colours sit at index 7, and the second replaces the first. Its -4 clamps to 0 and
    // 128.49 rounds to 128. A comma separates components as well as a space does.
    const NamedGradient& gradient
        = Only(ReadFlame("<flame><color index=\"7\" rgb=\"0.5 254.5 300\"/><color index=\"7\" rgb=\"-4,128.49,9\"/></flame>"));
    for (int k = 1; k <= kMapEntries; ++k)
        ASSERT_EQ(gradient.map(k), (MapEntry{0, 128, 9})) << k; // the last of a repeated index counts

    // With one colour, every entry holds it, so entry 200 is arbitrary. Here 0.5 rounds up to 1,
    // 254.5 rounds up to 255, and 300 clamps to 255.
    const NamedGradient& rounded = Only(ReadFlame("<flame><color index=\"0\" rgb=\"0.5 254.5 300\"/></flame>"));
    EXPECT_EQ(rounded.map(200), (MapEntry{1, 255, 255}));
}

TEST(FlamePalette, SeveralFlamesWithOrWithoutARootAreNamedInOrder)
{
    const std::string flames = "<flame name=\"uno\"><color index=\"0\" rgb=\"1 1 1\"/></flame>\n"
                               "<flame><color index=\"0\" rgb=\"2 2 2\"/></flame>\n"
                               "<flame name=\"\"><color index=\"0\" rgb=\"3 3 3\"/></flame>\n";
    // The same three flames are read once with only an XML declaration before them and once
    // wrapped in a root element. The result must not depend on either. An empty name counts as no
    // name. The fallback number is the flame's position in the file, so the second flame is "Flame
    // 2" even though it is the first unnamed one.
    for (const std::string& text : {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + flames,
                                    "<flames name=\"raccolta\">\n" + flames + "</flames>"}) {
        const GradientsResult result = ReadFlame(text);
        ASSERT_FALSE(result.failure) << result.failure->reason;
        ASSERT_EQ(result.gradients.size(), 3u);
        EXPECT_EQ(result.gradients[0].name, "uno");
        EXPECT_EQ(result.gradients[1].name, "Flame 2");
        EXPECT_EQ(result.gradients[2].name, "Flame 3");
        for (int i = 0; i < 3; ++i) {
            // Flame i was given the grey i+1 at index 0, which fills its table. Entry 99 is
            // arbitrary.
            const auto c = static_cast<std::int16_t>(i + 1);
            EXPECT_EQ(result.gradients[static_cast<std::size_t>(i)].map(99), (MapEntry{c, c, c}));
        }
    }
}

// A collection of two palettes: 0 is red, orange, then navy; 1 has a single
// grey after black.
const std::string kLibrary = "<?xml version=\"1.0\"?>\n"
                             "<palettes>\n"
                             "<palette number=\"0\" name=\"alba\" data=\"00FF0000 00ff8000\n"
                             + Repeated("00000080", 254)
                             + "\"/>\n"
                               "<palette number=\"1\" name=\"grigio\" data=\""
                             + Repeated("00000000", 1) + Repeated("00646464", 255) + "\"/>\n</palettes>\n";

// Read on its own, the collection yields one gradient per palette, named by its number then its
// name. Its eight-digit entries may be split by a newline: "00FF0000" reads as 255, 0, 0 and
// "00000080" as navy.
TEST(FlamePalette, TheCollectionItselfReadsAsNamedGradients)
{
    const GradientsResult result = ReadFlame(kLibrary);
    ASSERT_FALSE(result.failure) << result.failure->reason;
    ASSERT_EQ(result.gradients.size(), 2u);
    EXPECT_EQ(result.gradients[0].name, "0 alba");
    EXPECT_EQ(result.gradients[1].name, "1 grigio");
    EXPECT_EQ(result.gradients[0].map(1), (MapEntry{255, 0, 0}));
    EXPECT_EQ(result.gradients[0].map(2), (MapEntry{255, 128, 0}));
    EXPECT_EQ(result.gradients[0].map(256), (MapEntry{0, 0, 128}));
    EXPECT_EQ(result.gradients[1].map(1), (MapEntry{0, 0, 0}));
    EXPECT_EQ(result.gradients[1].map(2), (MapEntry{100, 100, 100}));
}

TEST(FlamePalette, ANamedCollectionPaletteHasItsHueTurned)
{
    int asked = 0;
    const FlamePaletteLibrary library = [&]() -> std::optional<std::string> {
        ++asked;
        return kLibrary;
    };
    // Hue is given in turns, and whole turns wrap, so 1.5 acts as 0.5. An absent hue acts as 0.
    // Worked example: navy at 240 degrees turned by 60 lands on 300, magenta 128, 0, 128. Turned
    // by 180 it lands on 60, olive. Orange's 128 comes back as 127 after the turn.
    const struct {
        const char* hue;
        MapEntry first, second, last;
    } cases[] = {
        {"", {255, 0, 0}, {255, 128, 0}, {0, 0, 128}},
        {"hue=\"0\"", {255, 0, 0}, {255, 128, 0}, {0, 0, 128}},
        // Half a turn: red to cyan, orange (30.1 degrees) to 210.1, navy to olive.
        {"hue=\"0.5\"", {0, 255, 255}, {0, 127, 255}, {128, 128, 0}},
        {"hue=\"1.5\"", {0, 255, 255}, {0, 127, 255}, {128, 128, 0}},
        // A sixth: red to yellow, orange to 90.1 degrees.
        {"hue=\"0.166666666666666667\"", {255, 255, 0}, {127, 255, 0}, {128, 0, 128}},
    };
    for (const auto& c : cases) {
        asked = 0;
        const GradientsResult result
            = ReadFlame("<flame name=\"f\" palette=\"0\" " + std::string(c.hue) + "/>\n<flame palette=\"1\" hue=\"0.3\"/>",
                        library);
        ASSERT_FALSE(result.failure) << result.failure->reason;
        EXPECT_EQ(asked, 1);
        ASSERT_EQ(result.gradients.size(), 2u);
        const MapTableType& map = result.gradients[0].map;
        EXPECT_EQ(map(1), c.first) << c.hue;
        EXPECT_EQ(map(2), c.second) << c.hue;
        EXPECT_EQ(map(256), c.last) << c.hue;
        // The second flame's hue of 0.3 leaves black and greys unchanged.
        EXPECT_EQ(result.gradients[1].map(1), (MapEntry{0, 0, 0})); // greys have no hue
        EXPECT_EQ(result.gradients[1].map(256), (MapEntry{100, 100, 100}));
    }
}

TEST(FlamePalette, TheCollectionIsAskedForOnlyWhenNeeded)
{
    int asked = 0;
    const FlamePaletteLibrary library = [&]() -> std::optional<std::string> {
        ++asked;
        return std::nullopt;
    };
    // The flame has colour elements of its own, so its palette attribute is not followed. The
    // collection, which would return nothing, is never fetched, and the read succeeds.
    EXPECT_FALSE(ReadFlame("<flame palette=\"3\"><color index=\"0\" rgb=\"1 2 3\"/></flame>", library).failure);
    EXPECT_EQ(asked, 0);
}

// The refusals that depend on flam3's collection; the others are in the
// table of read cases (read_cases_test.cpp).
TEST(FlamePalette, RefusalsNameTheLine)
{
    // Three sources: no collection at all, the two-palette collection, and a root that is never
    // closed, which cannot be parsed.
    const FlamePaletteLibrary missing = [] { return std::optional<std::string>(); };
    const FlamePaletteLibrary library = [] { return std::optional<std::string>(kLibrary); };
    const FlamePaletteLibrary broken = [] { return std::optional<std::string>("<palettes>"); };
    const std::string ok = "<flame><color index=\"0\" rgb=\"1 2 3\"/></flame>";
    // The line is that of the flame that needed the collection. With ok first, the line numbers
    // are 2 and 3. Each words value is a fragment that must occur in the reason. The cases cover a
    // missing file, a palette number absent from the collection, an unreadable collection, a
    // palette or hue that is not a number, and a flame with no colours.
    const struct {
        std::string text;
        FlamePaletteLibrary library;
        std::int64_t line;
        const char* words;
    } cases[] = {
        {ok + "\n<flame palette=\"4\" hue=\"0.1\"/>", missing, 2, "flam3-palettes.xml"},
        {ok + "\n\n<flame palette=\"4\"/>", library, 3, "non la contiene"},
        {"\n<flame palette=\"0\"/>", broken, 2, "non si legge"},
        {"<flame palette=\"zero\"/>", library, 1, "non è un numero"},
        {"<flame palette=\"0\" hue=\"mezzo\"/>", library, 1, "non è un numero"},
        {"<flame name=\"vuota\"/>", library, 1, "non contiene colori"},
    };
    for (const auto& c : cases) {
        const GradientsResult result = ReadFlame(c.text, c.library);
        ASSERT_TRUE(result.failure) << c.text;
        // One refused flame refuses the whole text, so no gradients are returned even when an
        // earlier flame was fine.
        EXPECT_TRUE(result.gradients.empty());
        EXPECT_EQ(result.failure->lineNumber, c.line) << c.text;
        EXPECT_NE(result.failure->reason.find(c.words), std::string::npos) << result.failure->reason;
    }
}

TEST(FlamePalette, LooksLikeAFlameFromItsHead)
{
    // Only the head is judged. A flame or flames root, or a palette collection, counts. An SVG
    // root or another palette header does not.
    EXPECT_TRUE(LooksLikeFlame("<?xml version=\"1.0\"?>\n<flame name=\"x\">"));
    EXPECT_TRUE(LooksLikeFlame("<flames>"));
    EXPECT_TRUE(LooksLikeFlame(kLibrary));
    EXPECT_FALSE(LooksLikeFlame("<svg xmlns=\"http://www.w3.org/2000/svg\">"));
    EXPECT_FALSE(LooksLikeFlame("GIMP Palette\n"));
}

TEST(FlamePalette, TheCollectionIsLookedForBesideTheFileThenInstalled)
{
    // Exactly two places are returned, in order: the collection's file name in the flame's own
    // folder, then the installed copy.
    const std::vector<std::filesystem::path> places = FlamePaletteLibraryPlaces("/home/u/fiamme/a.flame");
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0], "/home/u/fiamme/flam3-palettes.xml");
    EXPECT_EQ(places[1], "/usr/share/flam3/flam3-palettes.xml");
}

TEST(FlamePalette, WrittenFlamesReadBackExactly)
{
    // A fixed seed makes each run draw the same 20 random maps. Names alternate between
    // XML-special characters and non-ASCII bytes with a newline, so escaping must preserve them
    // exactly.
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> component(0, 255);
    for (int round = 0; round < 20; ++round) {
        MapTableType map;
        for (int k = 1; k <= kMapEntries; ++k)
            map(k) = MapEntry{static_cast<std::int16_t>(component(random)), static_cast<std::int16_t>(component(random)),
                              static_cast<std::int16_t>(component(random))};
        const std::string name = round % 2 ? "fiamma <\"&'> " + std::to_string(round) : "caff\xC3\xA8\n" + std::to_string(round);
        // Keys fitted with tolerance 0 are passed in. The map must still come back entry for
        // entry, and the text must pass the flame sniffer.
        const std::string text = FlameText(map, FitKeyColors(map, 0), name);
        EXPECT_TRUE(LooksLikeFlame(text));
        const NamedGradient& back = Only(ReadFlame(text));
        EXPECT_EQ(back.name, name);
        EXPECT_EQ(back.map, map) << round;
    }
}

TEST(FlamePalette, ComponentsAbove255AreWrittenAs255)
{
    MapTableType map;
    // Components over 255, up to the int16 maximum 32767, are written as 255. A component within
    // range, like 7, is kept.
    map.fill(MapEntry{300, 32767, 7});
    const NamedGradient& back = Only(ReadFlame(FlameText(map, FitKeyColors(map, 0), "x")));
    EXPECT_EQ(back.map(1), (MapEntry{255, 255, 7}));
    EXPECT_EQ(back.map(256), (MapEntry{255, 255, 7}));
}

} // namespace
} // namespace sfumatrix::formats
