// Segment kinds: kept with their keys through every edit, and evaluated as
// GIMP's blends and colour models (and OKLab) say, checked against values
// worked out here from the published formulas.

#include "edit_history.h"
#include "key_list_editing.h"
#include "map_generation.h"
#include "positioned_key_list.h"
#include "positioned_keys.h"
#include "segment_kinds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace sfumatrix {
namespace {

// Three kinds that differ from each other in space, blend and midpoint, so a kind landing on the
// wrong key shows in the comparisons; kDefault is the value-initialised kind, which is what the
// edits below expect on new segments and on the last key.
const SegmentKind kOkLabSine{SegmentSpace::OkLab, SegmentBlend::Sine, 0.5};
const SegmentKind kHsvCurved{SegmentSpace::HsvCcw, SegmentBlend::Curved, 0.3};
const SegmentKind kRgbSphere{SegmentSpace::Rgb, SegmentBlend::SphereIncreasing, 0.25};
const SegmentKind kDefault{};

// Builds a state from positioned keys, with NextKeyIndex set to 1 before the keys go in, as the
// evenly spaced state further down is built too.
PaletteState Positioned(const std::vector<PositionedKey>& keys)
{
    PaletteState state;
    state.NextKeyIndex = 1;
    SetPositionedKeys(state, keys);
    return state;
}

// Reads KeyKinds with 1-based indices, one entry per key, the last one included, so every list
// compared below ends with the last key's kind, which the tests expect to be kDefault.
std::vector<SegmentKind> Kinds(const PaletteState& state)
{
    std::vector<SegmentKind> kinds;
    for (int i = 1; i <= state.keyCount(); ++i)
        kinds.push_back(state.KeyKinds.at(i));
    return kinds;
}

using KindList = std::vector<SegmentKind>;

TEST(SegmentKindEditing, KindsStayWithTheKeyThatStartsTheirSegment)
{
    PaletteState state = Positioned({{0, 0, 0, 1, kOkLabSine},
                                     {50, 0, 0, 100, kHsvCurved},
                                     {90, 0, 0, 200, kRgbSphere},
                                     {255, 0, 0, 256, kOkLabSine}}); // the last key's kind is not kept
    EXPECT_EQ(Kinds(state), (KindList{kOkLabSine, kHsvCurved, kRgbSphere, kDefault}));

    // The inserted key takes index 3 and copies the kind of key 2, whose segment it falls in; the
    // old keys 3 and 4 shift to 4 and 5 with their kinds.
    InsertKey(state, 3, Rgb{70, 0, 0}); // splits the curved segment in two curved ones
    EXPECT_EQ(Kinds(state), (KindList{kOkLabSine, kHsvCurved, kHsvCurved, kRgbSphere, kDefault}));
    InsertKey(state, 1, Rgb{1, 1, 1}); // a new first key opens a default segment
    EXPECT_EQ(Kinds(state), (KindList{kDefault, kOkLabSine, kHsvCurved, kHsvCurved, kRgbSphere, kDefault}));
    AppendKey(state, Rgb{2, 2, 2}); // and so does a new last key
    EXPECT_EQ(Kinds(state),
              (KindList{kDefault, kOkLabSine, kHsvCurved, kHsvCurved, kRgbSphere, kDefault, kDefault}));

    // Index 4 is the second curved key, so the segment from key 3 to the old key 5 stays curved.
    DeleteKey(state, 4); // the merged segment keeps the kind of the key before the removed one
    EXPECT_EQ(Kinds(state), (KindList{kDefault, kOkLabSine, kHsvCurved, kRgbSphere, kDefault, kDefault}));
    DeleteKey(state, 1); // the new first key keeps its own
    EXPECT_EQ(Kinds(state), (KindList{kOkLabSine, kHsvCurved, kRgbSphere, kDefault, kDefault}));
    // Index 4 holds a default kind here, leaving {OkLab, Hsv, Rgb, Def}; removing the last key
    // then leaves the sphere key last, and its kind reads back as default.
    DeleteKey(state, 4);
    DeleteLastKey(state); // the new last key starts nothing
    EXPECT_EQ(Kinds(state), (KindList{kOkLabSine, kHsvCurved, kDefault}));

    // A move changes a key's position, not its place in the list, so the kinds stay in order.
    ASSERT_TRUE(MoveKey(state, 2, 150));
    EXPECT_EQ(Kinds(state), (KindList{kOkLabSine, kHsvCurved, kDefault}));
    // PositionedKeysOf counts from 0, so entry 1 is key 2, now at position 150 and still curved.
    EXPECT_EQ(PositionedKeysOf(state)[1].kind, kHsvCurved);

    MakeEvenlySpaced(state);
    EXPECT_EQ(Kinds(state), (KindList{kOkLabSine, kHsvCurved, kDefault}));
    // New colours replace every key, and every kind is reset to the default.
    SetEvenKeys(state, std::vector<KeyColor>{{1, 2, 3, 0}, {4, 5, 6, 0}});
    EXPECT_EQ(Kinds(state), (KindList{kDefault, kDefault}));
}

TEST(SegmentKindEditing, ReversingMirrorsEachSegmentAndTheMap)
{
    const SegmentKind hsvStep{SegmentSpace::HsvCw, SegmentBlend::Step, 0.25};
    const SegmentKind sphereDown{SegmentSpace::OkLab, SegmentBlend::SphereDecreasing, 0.5};
    PaletteState state = Positioned({{200, 10, 0, 1, hsvStep},
                                     {0, 90, 250, 61, kDefault},
                                     {30, 30, 30, 181, sphereDown},
                                     {250, 250, 0, 256}});
    PaletteState reversed = state;
    ReverseKeys(reversed);
    // The reversed keys lie at 1, 76, 196 and 256, so its first segment mirrors the old last one:
    // a decreasing sphere becomes increasing, a clockwise hue walk becomes counter-clockwise, and
    // a midpoint m becomes 1 - m (0.25 becomes 0.75).
    EXPECT_EQ(Kinds(reversed), (KindList{{SegmentSpace::OkLab, SegmentBlend::SphereIncreasing, 0.5}, kDefault,
                                         {SegmentSpace::HsvCcw, SegmentBlend::Step, 0.75}, kDefault}));
    // The kinds' segments come out mirrored entry for entry (the default walk is not symmetric).
    GenerateMapInto(state);
    GenerateMapInto(reversed);
    // Entries 182 to 256 lie in the sphere segment and land on 1 to 75 of the reversed map; the
    // default middle segment from 61 to 181 is left unchecked.
    for (int e = 182; e <= 256; ++e)
        EXPECT_EQ(reversed.MapTable.at(257 - e), state.MapTable.at(e)) << e;
    // The step segment runs from entry 1 to 61, so entry e sits at (e - 1) / 60 and entry 16
    // exactly at 0.25; its mirror, entry 241, sits at (241 - 196) / 60 = 0.75 in the reversed
    // segment.
    for (int e = 2; e <= 60; ++e)
        if (e != 16) { // pos 0.25 exactly: the step belongs to the far key from either end
            EXPECT_EQ(reversed.MapTable.at(257 - e), state.MapTable.at(e)) << e;
        }
}

TEST(SegmentKindEditing, AChangeOfKindAloneIsAStepOfTheHistory)
{
    EditHistory<PaletteState> history;
    PaletteState state = Positioned({{0, 0, 0, 1}, {255, 255, 255, 256}});
    const PaletteState before = state;
    // Only a kind changes, with no colour or position touched, and record must still take the pair
    // as a step of its own.
    state.KeyKinds.at(1) = kOkLabSine;
    EXPECT_TRUE(history.record("interpolazione", before, state));
    // Undo hands back the state from before the change, in which key 1 still has the default kind.
    const std::optional<PaletteState> undone = history.undo(state);
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->KeyKinds.at(1), kDefault);
}

// GIMP's blend factors, written out from their documented formulas.
double Linear(double m, double p) { return p <= m ? 0.5 * p / m : 0.5 + 0.5 * (p - m) / (1 - m); }
double Expected(SegmentBlend blend, double m, double p)
{
    switch (blend) {
    case SegmentBlend::Linear: return Linear(m, p);
    case SegmentBlend::Curved: return std::pow(p, std::log(0.5) / std::log(m));
    case SegmentBlend::Sine: return (std::sin(-std::numbers::pi / 2 + std::numbers::pi * Linear(m, p)) + 1) / 2;
    case SegmentBlend::SphereIncreasing: return std::sqrt(1 - (Linear(m, p) - 1) * (Linear(m, p) - 1));
    case SegmentBlend::SphereDecreasing: return 1 - std::sqrt(1 - Linear(m, p) * Linear(m, p));
    case SegmentBlend::Step: return p >= m ? 1 : 0;
    }
    // Reached only by an enum value outside the six cases.
    return -1;
}

TEST(SegmentKindGeneration, EveryBlendInRgbAgainstItsFormula)
{
    const SegmentBlend blends[] = {SegmentBlend::Linear,           SegmentBlend::Curved,
                                   SegmentBlend::Sine,             SegmentBlend::SphereIncreasing,
                                   SegmentBlend::SphereDecreasing, SegmentBlend::Step};
    for (SegmentBlend blend : blends) {
        // Midpoints on both sides of 0.5 and close to both ends, where the curved exponent
        // log(0.5) / log(m) is most extreme.
        for (double m : {0.5, 0.2, 0.85, 0.001, 0.999}) {
            const SegmentKind kind{SegmentSpace::Rgb, blend, m};
            // Skips whichever of these kinds counts as the default, since only non-default kinds
            // are under test.
            if (kind.isDefault())
                continue;
            // 1000 -> 7000: a loaded map's components, wider than 0..255, so rounding shows.
            const std::vector<PositionedKey> keys{{1000, 7000, 5, 1, kind}, {7000, 1000, 5, 256}};
            const MapTableType map = GeneratePositionedMap(keys).map;
            for (int e = 1; e <= 255; ++e) {
                const double f = Expected(blend, m, (e - 1) / 255.0);
                // Rounding is half up: with Linear, m = 0.5 and e = 129, p = 128 / 255 gives f ≈
                // 0.50196 and R = 1000 + 3011.76 → 4012.
                ASSERT_EQ(map.at(e).R, static_cast<std::int16_t>(std::floor(1000 + 6000 * f + 0.5)))
                    << static_cast<int>(blend) << ' ' << m << ' ' << e;
                ASSERT_EQ(map.at(e).G, static_cast<std::int16_t>(std::floor(7000 - 6000 * f + 0.5)));
                ASSERT_EQ(map.at(e).B, 5);
            }
            // The last entry is the far key's colour exactly, whatever the blend.
            EXPECT_EQ(map.at(256), (MapEntry{7000, 1000, 5}));
        }
    }
}

TEST(SegmentKindGeneration, MidpointsAtTheirExtremesFollowGimpsGuards)
{
    const MapEntry black{0, 0, 0};
    const MapEntry white{255, 255, 255};
    // Below GIMP's 1e-10 the curve jumps at once; the step is up from the first place past the key.
    EXPECT_EQ(KindEntryAt(black, white, {SegmentSpace::Rgb, SegmentBlend::Curved, 1e-12}, 0.01), white);
    // With m this close to 1 the curve stays on the first key until the very end of the segment.
    EXPECT_EQ(KindEntryAt(black, white, {SegmentSpace::Rgb, SegmentBlend::Curved, 1 - 1e-12}, 0.99), black);
    EXPECT_EQ(KindEntryAt(black, white, {SegmentSpace::Rgb, SegmentBlend::Step, 1e-12}, 0.001), white);
    EXPECT_EQ(KindEntryAt(black, white, {SegmentSpace::Rgb, SegmentBlend::Linear, 1e-12}, 0.001),
              (MapEntry{128, 128, 128})); // 0.5 + 0.5 * 0.001
    // 0.5 * 0.999 / m ≈ 0.4995 of 255 is about 127.4, which rounds down to 127.
    EXPECT_EQ(KindEntryAt(black, white, {SegmentSpace::Rgb, SegmentBlend::Linear, 1 - 1e-12}, 0.999),
              (MapEntry{127, 127, 127}));
}

TEST(SegmentKindGeneration, HsvGoesRoundTheHueCircleEitherWay)
{
    struct Case {
        MapEntry from, to;
        SegmentSpace space;
        double pos;
        MapEntry expected;
    };
    const MapEntry red{255, 0, 0};
    // For red to black at 0.5, the hue goes once round to 180, saturation halves to 0.5 and value
    // halves to 0.5, giving 63.75, 127.5 and 127.5, which round to 64, 128 and 128.
    const Case cases[] = {
        {red, {0, 255, 0}, SegmentSpace::HsvCcw, 0.5, {255, 255, 0}},        // through yellow
        {red, {0, 255, 0}, SegmentSpace::HsvCw, 0.5, {0, 0, 255}},           // through blue
        {{255, 0, 255}, {255, 255, 0}, SegmentSpace::HsvCcw, 0.5, red},      // 300 to 60 wraps through 0
        {{255, 255, 0}, {255, 0, 255}, SegmentSpace::HsvCw, 0.5, red},       // and back
        {red, red, SegmentSpace::HsvCcw, 0.5, {0, 255, 255}},               // equal hues: once round
        {red, red, SegmentSpace::HsvCcw, 0.25, {128, 255, 0}},              // hue 90: 127.5 rounds up
        {red, red, SegmentSpace::HsvCw, 0.25, {128, 0, 255}},               // hue 270
        {red, {0, 0, 0}, SegmentSpace::HsvCcw, 0.5, {64, 128, 128}},        // black's hue is red's 0: once round
    };
    // A linear blend with midpoint 0.5 makes the share equal to pos, so each case checks only the
    // hue walk.
    for (const Case& c : cases)
        EXPECT_EQ(KindEntryAt(c.from, c.to, {c.space, SegmentBlend::Linear, 0.5}, c.pos), c.expected)
            << c.from.R << ' ' << c.from.G << ' ' << c.from.B << " at " << c.pos;
}

TEST(SegmentKindGeneration, OkLabMixesLightnessOnTheGreyAxis)
{
    // On the grey axis OKLab's L is the cube root of the linear value.
    const auto encode = [](double linear) {
        // The sRGB transfer from linear light to the encoded value, then scaled to 0..255 and
        // rounded half up.
        const double e = linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
        return static_cast<std::int16_t>(std::floor(e * 255 + 0.5));
    };
    const std::vector<PositionedKey> keys{{0, 0, 0, 1, {SegmentSpace::OkLab, SegmentBlend::Linear, 0.5}},
                                          {255, 255, 255, 256}};
    const MapTableType map = GeneratePositionedMap(keys).map;
    // Steps of 15 reach 1 + 15 * 17 = 256, so both key entries are checked.
    for (int e = 1; e <= 256; e += 15) {
        // The test takes L as rising evenly from 0 at black to 1 at white over the 255 steps.
        const double L = (e - 1) / 255.0;
        const std::int16_t grey = encode(L * L * L);
        EXPECT_EQ(map.at(e).R, grey) << e;
        EXPECT_EQ(map.at(e).G, grey);
        EXPECT_EQ(map.at(e).B, grey);
    }
}

TEST(SegmentKindGeneration, OnlyTheKindsSegmentsChangeInBothSpacings)
{
    // Positioned: the other segments are today's, bit for bit.
    std::vector<PositionedKey> keys{{0, 0, 0, 1}, {250, 20, 90, 80}, {10, 200, 30, 170}, {255, 255, 255, 256}};
    const MapTableType plain = GeneratePositionedMap(keys).map;
    keys[1].kind = kOkLabSine;
    const MapTableType kinded = GeneratePositionedMap(keys).map;
    // The key entries 80 and 170 are compared too, since they hold the key colours with or without
    // a kind.
    for (int e = 1; e <= 256; ++e)
        if (e <= 80 || e >= 170) {
            EXPECT_EQ(kinded.at(e), plain.at(e)) << e;
        }
    // Entry 125, inside the kinded segment, must differ, or the loop above would pass with the
    // kind ignored.
    EXPECT_NE(kinded.at(125), plain.at(125));
    // 90 entries cover 80 to 169; entry 170 belongs to the next key.
    MapEntry expected[90];
    FillKindSegment(expected, {250, 20, 90}, {10, 200, 30}, kOkLabSine);
    for (int e = 80; e < 170; ++e)
        EXPECT_EQ(kinded.at(e), expected[e - 80]) << e;

    // Evenly spaced: the same segment over the entries the spacing gives it.
    PaletteState even;
    even.NextKeyIndex = 1;
    SetEvenKeys(even, std::vector<KeyColor>{{0, 0, 0, 0}, {250, 20, 90, 0}, {10, 200, 30, 0}, {255, 255, 255, 0}});
    GenerateMapInto(even);
    const PaletteState plainEven = even;
    even.KeyKinds.at(2) = kOkLabSine;
    GenerateMapInto(even);
    const std::vector<PositionedKey> at = GradientKeysOf(even); // 1, 86, 171, 256
    ASSERT_EQ(at[1].position, 86);
    ASSERT_EQ(at[1].kind, kOkLabSine);
    // The even spacing gives the segment 171 - 86 = 85 entries, so only the first 85 of the buffer
    // are refilled.
    FillKindSegment(std::span<MapEntry>(expected, 85), {250, 20, 90}, {10, 200, 30}, kOkLabSine);
    for (int e = 1; e <= 256; ++e) {
        if (e >= 86 && e < 171)
            EXPECT_EQ(even.MapTable.at(e), expected[e - 86]) << e;
        else
            EXPECT_EQ(even.MapTable.at(e), plainEven.MapTable.at(e)) << e;
    }
    // Setting a kind leaves key 2's Rising value as it was computed without one.
    EXPECT_EQ(even.KeyColors.at(2).Rising, plainEven.KeyColors.at(2).Rising);
}

TEST(SegmentKindText, KindsAreWrittenOnlyWhereTheyAreNotTheDefault)
{
    const std::vector<PositionedKey> plain{{0, 0, 0, 1}, {12, 34, 56, 100}, {255, 255, 255, 256}};
    // Each line is red, green, blue and position, with nothing after them for a default kind.
    EXPECT_EQ(PositionedKeyListText(plain), "0 0 0 1\n12 34 56 100\n255 255 255 256\n");

    const std::vector<PositionedKey> kinded{{0, 0, 0, 1, {SegmentSpace::OkLab, SegmentBlend::Sine, 0.5}},
                                            {12, 34, 56, 100, {SegmentSpace::HsvCw, SegmentBlend::SphereDecreasing, 0.1}},
                                            {7, 8, 9, 200, {SegmentSpace::Rgb, SegmentBlend::Step, 0.5}},
                                            {255, 255, 255, 256}};
    const std::string text = PositionedKeyListText(kinded);
    // A kind adds three words: the space, the blend and the midpoint.
    EXPECT_EQ(text, "0 0 0 1 oklab sine 0.5\n12 34 56 100 hsv-cw sphere-decreasing 0.1\n7 8 9 200 rgb step 0.5\n"
                    "255 255 255 256\n");
    // Reading the written text back must give the very same keys and kinds.
    const PositionedKeyListResult read = ReadPositionedKeyList(text);
    ASSERT_FALSE(read.failure) << read.failure->reason;
    EXPECT_EQ(read.keys, kinded);

    // The midpoint may be left out; words after an entry that name no space are read as always.
    const PositionedKeyListResult shortForm
        = ReadPositionedKeyList("0 0 0 1 hsv-ccw curved\n5 5 5 9 chiave\n255 255 255 256 fine\n");
    ASSERT_FALSE(shortForm.failure) << shortForm.failure->reason;
    EXPECT_EQ(shortForm.keys, (std::vector<PositionedKey>{
                                  {0, 0, 0, 1, {SegmentSpace::HsvCcw, SegmentBlend::Curved, 0.5}},
                                  {5, 5, 5, 9},
                                  {255, 255, 255, 256}}));
}

TEST(SegmentKindText, EachRefusalNamesItsLine)
{
    struct Case {
        const char* text;
        std::int64_t line;
    };
    // In order: a space with no blend, an unknown blend, a midpoint of 0, a midpoint of nan, a
    // number with trailing text, a second number, and a kind on the last key, which starts no
    // segment.
    for (const Case& c : {Case{"0 0 0 1\n1 1 1 5 oklab\n9 9 9 256\n", 2}, Case{"0 0 0 1 rgb smooth\n9 9 9 256\n", 1},
                          Case{"0 0 0 1 rgb sine 0\n9 9 9 256\n", 1}, Case{"0 0 0 1 rgb sine nan\n9 9 9 256\n", 1},
                          Case{"0 0 0 1 rgb sine .5x\n9 9 9 256\n", 1}, Case{"0 0 0 1 rgb sine 0.5 0.5\n9 9 9 256\n", 1},
                          Case{"0 0 0 1\n9 9 9 256 rgb linear 0.5\n", 2}}) {
        const PositionedKeyListResult read = ReadPositionedKeyList(c.text);
        ASSERT_TRUE(read.failure) << c.text;
        EXPECT_EQ(read.failure->lineNumber, c.line) << c.text;
        // The reason text itself must contain "riga" and the line number, not only the lineNumber
        // field.
        EXPECT_NE(read.failure->reason.find("riga " + std::to_string(c.line)), std::string::npos) << read.failure->reason;
    }
}

} // namespace
} // namespace sfumatrix

namespace sfumatrix {
namespace {

TEST(FitKeyColorsWithKinds, MapsMadeFromKnownKindsComeBackAsTheirKeys)
{
    const SegmentKind okLab{SegmentSpace::OkLab, SegmentBlend::Linear, 0.5};
    const SegmentKind hsvCw{SegmentSpace::HsvCw, SegmentBlend::Linear, 0.5};
    const std::vector<std::vector<PositionedKey>> lists{
        {{0, 0, 255, 1, okLab}, {255, 255, 0, 256}}, // two keys, one OKLab segment
        {{255, 0, 0, 1, hsvCw}, {20, 200, 90, 90, okLab}, {250, 250, 250, 200}, {0, 0, 0, 256}},
    };
    for (const std::vector<PositionedKey>& keys : lists) {
        const MapTableType map = GeneratePositionedMap(keys).map;
        // A span of kMapEntries entries starting at the table's data.
        const std::span<const MapEntry> entries(map.data(), kMapEntries);
        // With kinds allowed, the fit finds the exact keys, kinds included, that made the map.
        EXPECT_EQ(FitKeyColors(entries, 0, true), keys);
        // Off, the search is today's: more keys, all linear RGB.
        const std::vector<PositionedKey> plain = FitKeyColors(entries, 0, false);
        // Turning kinds off must match the two-argument call on the whole table.
        EXPECT_EQ(plain, FitKeyColors(map, 0));
        // Without kinds, linear RGB needs more keys to come close to the same map.
        EXPECT_GT(plain.size(), keys.size());
    }
    // A map that linear RGB gives with as few keys keeps linear RGB.
    const std::vector<PositionedKey> ramp{{0, 0, 0, 1}, {255, 255, 255, 256}};
    // A plain black-to-white ramp: a kind would win nothing, so the fit with kinds on must give
    // the two plain keys back.
    const MapTableType map = GeneratePositionedMap(ramp).map;
    EXPECT_EQ(FitKeyColors(std::span<const MapEntry>(map.data(), kMapEntries), 0, true), ramp);
}

} // namespace
} // namespace sfumatrix
