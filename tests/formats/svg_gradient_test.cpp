// Tests the SVG reader's stops, offsets, colours and href chains, and that written gradients read back within one.

#include "svg_gradient.h"

#include "text_fixture.h"
#include "xml_tree.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace sfumatrix::formats {
namespace {

// Returns the one gradient a read yields, after checking that the read reported no failure and
// gave exactly one. Callers bind the result to a const reference, which keeps the temporary alive
// through the test.
NamedGradient Only(const GradientsResult& result)
{
    // The message after << is built only when the check fails, which is only when failure holds a
    // value, so reason is read only then.
    EXPECT_FALSE(result.failure) << result.failure->reason;
    EXPECT_EQ(result.gradients.size(), 1u);
    return result.gradients.at(0);
}

TEST(SvgGradient, CurrentColorLooksUpTheAncestorsThenBlack)
{
    // Svg puts color on the root element, so currentColor finds #0a0b0c there, giving 10, 11, 12.
    // A single stop colours every entry, so entry 100 stands for all.
    const NamedGradient& inherited = Only(ReadSvgGradient(
        Svg("<defs><linearGradient><stop stop-color=\"currentColor\"/></linearGradient></defs>", "color=\"#0a0b0c\"")));
    EXPECT_EQ(inherited.map(100), (MapEntry{10, 11, 12}));
    const NamedGradient& none
        = Only(ReadSvgGradient(Svg("<linearGradient><stop stop-color=\"currentColor\"/></linearGradient>")));
    // No element carries color here, so currentColor falls back to black.
    EXPECT_EQ(none.map(100), (MapEntry{0, 0, 0}));
}

TEST(SvgGradient, StopsAreSampledOverZeroToOne)
{
    const NamedGradient& ramp = Only(ReadSvgGradient(
        Svg("<linearGradient id=\"rampa\"><stop offset=\"0\" stop-color=\"#000\"/>"
            "<stop offset=\"1\" stop-color=\"#fff\"/></linearGradient>")));
    EXPECT_EQ(ramp.name, "rampa");
    // Entry k samples x = (k - 1) / 255, so on a black-to-white ramp each channel equals k - 1;
    // for example, entry 129 gives 128. ASSERT stops at the first mismatch.
    for (int k = 1; k <= kMapEntries; ++k) {
        const auto v = static_cast<std::int16_t>(k - 1);
        ASSERT_EQ(ramp.map(k), (MapEntry{v, v, v})) << k;
    }
}

TEST(SvgGradient, OffsetsAreClampedRaisedAndMayBePercentages)
{
    // Red from 0.5, blue raised from 0.25 to 0.5 holding from there, then
    // green (0, 128, 0) at 100%.
    const char* stops[] = {
        "<stop offset=\"0.5\" stop-color=\"red\"/><stop offset=\"0.25\" stop-color=\"blue\"/>"
        "<stop offset=\"1\" stop-color=\"green\"/>",
        "<stop offset=\" 50% \" stop-color=\"red\"/><stop offset=\"-1\" stop-color=\"blue\"/>"
        "<stop offset=\"150%\" stop-color=\"green\"/>",
        "<stop offset=\"+5e-1\" stop-color=\"red\"/><stop offset=\"0.5\" stop-color=\"blue\"/>"
        "<stop offset=\"7\" stop-color=\"green\"/>",
    };
    // Each string places the same stops: " 50% " is trimmed to 0.5, -1 is clamped to 0 and then
    // raised to the earlier 0.5, 150% and 7 are clamped to 1, and +5e-1 reads as 0.5.
    for (const char* s : stops) {
        const NamedGradient& gradient
            = Only(ReadSvgGradient(Svg("<linearGradient>" + std::string(s) + "</linearGradient>")));
        // With no id, the reader names the gradient itself.
        EXPECT_EQ(gradient.name, "Gradiente 1");
        EXPECT_EQ(gradient.map(1), (MapEntry{255, 0, 0})) << s;
        EXPECT_EQ(gradient.map(128), (MapEntry{255, 0, 0})) << s;   // x = 127/255, before 0.5
        // Red and blue both sit at 0.5, so the colour jumps there, and blue then runs to green
        // over 0.5 to 1. Entry 129 is x = 128/255, which is (x - 0.5) / 0.5 = 1/255 of the way: G
        // = 128/255 rounds to 1 and B = 255 · 254/255 = 254.
        EXPECT_EQ(gradient.map(129), (MapEntry{0, 1, 254})) << s;   // 1/255 of the way: 0.502, 254
        // (191/255 - 0.5) · 2 = 127/255, so G = 128 · 127/255 = 63.75 rounds to 64, and B = 255 ·
        // 128/255 = 128.
        EXPECT_EQ(gradient.map(192), (MapEntry{0, 64, 128})) << s;  // x = 191/255: 127/255 of the way
        EXPECT_EQ(gradient.map(256), (MapEntry{0, 128, 0})) << s;
    }
    // A stop without an offset or with a wrong one sits at 0.
    const NamedGradient& zero = Only(ReadSvgGradient(
        Svg("<linearGradient><stop stop-color=\"red\"/><stop offset=\"metà\" stop-color=\"blue\"/></linearGradient>")));
    // Both stops share offset 0, and entry 1 holds the later one, blue.
    EXPECT_EQ(zero.map(1), (MapEntry{0, 0, 255}));
}

TEST(SvgGradient, StopsAreInheritedThroughHrefChains)
{
    const GradientsResult result = ReadSvgGradient(
        Svg("<linearGradient id=\"cima\" href=\"#mezzo\" x1=\"1\"/>\n"
            "<linearGradient id=\"mezzo\" xlink:href=\"#base\"/>\n"
            "<radialGradient id=\"base\"><stop offset=\"0\" stop-color=\"red\"/>"
            "<stop offset=\"1\" stop-color=\"blue\"/></radialGradient>\n"
            "<linearGradient id=\"propri\" xlink:href=\"#base\"><stop stop-color=\"lime\"/></linearGradient>\n"
            "<linearGradient id=\"a\" href=\"#b\"/>\n<linearGradient id=\"b\" href=\"#a\"/>\n"
            "<linearGradient id=\"perso\" href=\"#nessuno\"/>\n"
            "<linearGradient id=\"giro\" href=\"#a\"/>\n"
            "<linearGradient id=\"ultimo\" href=\" #cima \"/>"));
    ASSERT_FALSE(result.failure) << result.failure->reason;
    // Only cima, mezzo, propri and ultimo come back, in document order. base, a radialGradient,
    // lends its stops through the links but is not among them.
    ASSERT_EQ(result.gradients.size(), 4u);
    EXPECT_EQ(result.gradients[3].name, "ultimo");
    // ultimo's href is trimmed of its spaces, so it follows cima down to base and gets the same
    // map.
    EXPECT_EQ(result.gradients[3].map, result.gradients[0].map);
    EXPECT_EQ(result.gradients[0].name, "cima");
    EXPECT_EQ(result.gradients[1].name, "mezzo");
    EXPECT_EQ(result.gradients[2].name, "propri");
    // cima and mezzo both reach base's red-to-blue stops, and cima's x1 leaves its map unchanged.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(result.gradients[static_cast<std::size_t>(i)].map(1), (MapEntry{255, 0, 0}));
        EXPECT_EQ(result.gradients[static_cast<std::size_t>(i)].map(256), (MapEntry{0, 0, 255}));
    }
    // propri has its own stop, which replaces base's, so lime reaches the last entry.
    EXPECT_EQ(result.gradients[2].map(256), (MapEntry{0, 255, 0}));
    // The cycle and the broken link are skipped, each with its line.
    ASSERT_EQ(result.warnings.size(), 4u);
    // giro is not in the cycle itself but leads into it, so it is skipped with its own line.
    EXPECT_NE(result.warnings[3].find("\"giro\" alla riga 10"), std::string::npos) << result.warnings[3];
    EXPECT_NE(result.warnings[0].find("\"a\" alla riga 7"), std::string::npos) << result.warnings[0];
    EXPECT_NE(result.warnings[2].find("\"perso\" alla riga 9"), std::string::npos) << result.warnings[2];
}

TEST(SvgGradient, InternalEntitiesAreExpanded)
{
    // One entity is used in an attribute value and the other expands to a whole stop element. The
    // id's &amp; must become a plain ampersand.
    const std::string text = "<?xml version=\"1.0\"?>\n"
                             "<!DOCTYPE svg [\n"
                             "  <!ENTITY rosso \"#ff0000\">\n"
                             "  <!ENTITY fine \"<stop offset='1' stop-color='blue'/>\">\n"
                             "]>\n"
                             "<svg xmlns=\"http://www.w3.org/2000/svg\"><linearGradient id=\"&amp;e\">"
                             "<stop offset=\"0\" stop-color=\"&rosso;\"/>&fine;</linearGradient></svg>";
    const NamedGradient& gradient = Only(ReadSvgGradient(text));
    EXPECT_EQ(gradient.name, "&e");
    EXPECT_EQ(gradient.map(1), (MapEntry{255, 0, 0}));
    EXPECT_EQ(gradient.map(256), (MapEntry{0, 0, 255}));
}

TEST(SvgGradient, PrefixedElementsCount)
{
    // The s prefix is bound to the SVG namespace, so the prefixed elements count as the plain
    // ones, while stop-color stays unprefixed.
    const NamedGradient& gradient = Only(ReadSvgGradient(
        "<s:svg xmlns:s=\"http://www.w3.org/2000/svg\"><s:linearGradient id=\"p\">"
        "<s:stop offset=\"0\" stop-color=\"red\"/></s:linearGradient></s:svg>"));
    EXPECT_EQ(gradient.map(1), (MapEntry{255, 0, 0}));
}

TEST(SvgGradient, LooksLikeSvgFromItsHead)
{
    // An SVG root with an empty body is enough, while a flame element or a GIMP gradient header is
    // rejected.
    EXPECT_TRUE(LooksLikeSvgGradient(Svg("")));
    EXPECT_TRUE(LooksLikeSvgGradient("<s:svg xmlns:s=\"http://www.w3.org/2000/svg\">"));
    EXPECT_FALSE(LooksLikeSvgGradient("<flame name=\"x\">"));
    EXPECT_FALSE(LooksLikeSvgGradient("GIMP Gradient\n"));
}

TEST(SvgGradient, TheWriterGivesOneStopPerKeyUnderAValidId)
{
    // Keys are R, G, B and then position; the middle key's R of 300 lies above 0 to 255.
    const std::vector<PositionedKey> keys = {{0, 0, 0, 1}, {300, 51, 10, 52}, {255, 255, 255, 256}};
    const std::string text = SvgGradientText(GeneratePositionedMap(keys).map, keys, "3 colori \xC3\xA8<");
    // The name is not used as the id as it stands: characters not allowed become underscores, and
    // a g_ prefix leads.
    EXPECT_NE(text.find("<linearGradient id=\"g_3_colori___\""), std::string::npos) << text;
    // Position 52 gives offset (52 - 1) / 255 = 0.2, and the R of 300 is written as ff.
    EXPECT_NE(text.find("<stop offset=\"0.2\" stop-color=\"#ff330a\"/>"), std::string::npos) << text;
    EXPECT_NE(text.find("<stop offset=\"1\" stop-color=\"#ffffff\"/>"), std::string::npos) << text;
    EXPECT_TRUE(LooksLikeSvgGradient(text));
    const NamedGradient& back = Only(ReadSvgGradient(text));
    EXPECT_EQ(back.name, "g_3_colori___");
    EXPECT_EQ(back.map(52), (MapEntry{255, 51, 10}));
    // Two keys that stop short of position 256, with a value-initialized map, make the writer
    // throw.
    EXPECT_THROW(SvgGradientText(MapTableType{}, std::span<const PositionedKey>(keys.data(), 2), "x"),
                 std::invalid_argument);
}

// A key's stop as the writer puts it: the shortest decimal of its offset.
std::string StopLine(const PositionedKey& key)
{
    char offset[64];
    // Fixed format without a precision writes the shortest decimal that reads back to the same
    // double, so position 52 gives "0.2" and 256 gives "1". No terminator is written, so the
    // string is built from offset to end.
    const auto end = std::to_chars(offset, offset + sizeof offset, (key.position - 1) / 255.0,
                                   std::chars_format::fixed).ptr;
    char colour[8];
    // Eight bytes hold "#rrggbb" and the terminator when each channel lies in 0 to 255, as every
    // drawn key here does.
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", key.R, key.G, key.B);
    return "<stop offset=\"" + std::string(offset, end) + "\" stop-color=\"" + colour + "\"/>";
}

std::size_t StopCount(const std::string& text)
{
    std::size_t count = 0;
    for (std::size_t at = text.find("<stop"); at != std::string::npos; at = text.find("<stop", at + 1))
        ++count;
    return count;
}

TEST(SvgGradient, AStraightStretchNeedsNoStopBeyondItsKeys)
{
    const std::vector<PositionedKey> keys = {{0, 0, 0, 1}, {255, 255, 255, 256}};
    const MapTableType map = GeneratePositionedMap(keys).map;
    const std::string text = SvgGradientText(map, keys, "rampa");
    // A straight black-to-white ramp needs only its two end keys, and reading them back rebuilds
    // the map exactly.
    EXPECT_EQ(StopCount(text), 2u) << text;
    EXPECT_EQ(Only(ReadSvgGradient(text)).map, map);
}

// Written gradients hold only the keys, each read back exactly, and every
// entry between them within 1 per channel.
TEST(SvgGradient, WrittenGradientsReadBackWithinOne)
{
    // The fixed seed makes all 200 rounds the same on every run.
    std::mt19937 random(151226);
    std::uniform_int_distribution<int> component(0, 255);
    std::uniform_int_distribution<int> gap(1, 60);
    for (int round = 0; round < 200; ++round) {
        std::vector<PositionedKey> drawn;
        // Keys start at entry 1 and step 1 to 60 entries while below kMapEntries. The key pushed
        // after the loop closes the map at kMapEntries.
        for (int position = 1; position < kMapEntries; position += gap(random))
            drawn.push_back(PositionedKey{static_cast<std::int16_t>(component(random)),
                                          static_cast<std::int16_t>(component(random)),
                                          static_cast<std::int16_t>(component(random)), position});
        drawn.push_back(PositionedKey{static_cast<std::int16_t>(component(random)), 0, 255, kMapEntries});
        const MapTableType map = GeneratePositionedMap(drawn).map;
        // The keys written are those FitKeyColors picks from the built map, not the drawn ones.
        const std::vector<PositionedKey> keys = FitKeyColors(map, 0);
        const std::string text = SvgGradientText(map, keys, "giro");
        for (const PositionedKey& key : keys)
            ASSERT_NE(text.find(StopLine(key)), std::string::npos) << StopLine(key);
        // Matching the key count shows the writer adds no stops between keys.
        ASSERT_EQ(StopCount(text), keys.size());
        const NamedGradient back = Only(ReadSvgGradient(text));
        for (const PositionedKey& key : keys)
            ASSERT_EQ(back.map(key.position), (MapEntry{key.R, key.G, key.B})) << round;
        // Between keys only rounding may differ, so each channel of every entry may be off by at
        // most 1.
        for (int k = 1; k <= kMapEntries; ++k)
            for (auto [a, b] : {std::pair{back.map(k).R, map(k).R}, std::pair{back.map(k).G, map(k).G},
                                std::pair{back.map(k).B, map(k).B}})
                ASSERT_LE(std::abs(a - b), 1) << round << " " << k;
    }
}

} // namespace
} // namespace sfumatrix::formats
