// The positioned generation, fitting the fewest keys to a map, and the map's rotation.

#include "map_generation.h"
#include "positioned_keys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

namespace sfumatrix {
namespace {

constexpr MapEntry kBlack{0, 0, 0};
constexpr MapEntry kOrange{255, 128, 0};
constexpr MapEntry kWhite{255, 255, 255};

// Pairs a colour with the 1-based map entry its key sits on.
PositionedKey At(MapEntry color, int position) { return PositionedKey{color.R, color.G, color.B, position}; }

// at() makes a vector of fewer than 256 entries throw instead of reading past its end.
MapTableType MapOf(const std::vector<MapEntry>& entries)
{
    MapTableType map;
    for (int j = 1; j <= kMapEntries; ++j)
        map.at(j) = entries.at(static_cast<std::size_t>(j - 1));
    return map;
}

TEST(PositionedGeneration, BlackOrangeWhiteAtOne129And256)
{
    const std::vector<PositionedKey> keys{At(kBlack, 1), At(kOrange, 129), At(kWhite, 256)};
    // Keys at 1, 129 and 256 are where the even generation places three keys, so the first segment
    // must match it.
    const MapTableType map = GeneratePositionedMap(keys).map;

    // A first segment of 128 entries is the evenly spaced three-key segment.
    const GeneratedMap even = GenerateMap(std::vector<KeyColor>{{0, 0, 0}, {255, 128, 0}, {255, 255, 255}});
    for (int j = 1; j <= 129; ++j)
        EXPECT_EQ(map.at(j), even.map.at(j)) << j;
    EXPECT_EQ(map.at(100), (MapEntry{197, 99, 0}));

    // The second has 127 entries: green gentle with r = 1 climbs one a
    // entry, blue steep with u = 255/127 is rounded entry by entry.
    const std::vector<std::pair<int, MapEntry>> secondSegment{
        {129, {255, 128, 0}}, {130, {255, 129, 2}}, {131, {255, 130, 4}}, {132, {255, 131, 6}},
        {254, {255, 253, 251}}, {255, {255, 254, 253}}, {256, {255, 255, 255}}};
    for (const auto& [entry, value] : secondSegment)
        EXPECT_EQ(map.at(entry), value) << entry;
}

TEST(PositionedGeneration, ASegmentsShapeDependsOnlyOnItsKeysAndLength)
{
    // Orange to white fills entries 129..256 here and 1..128 in the moved list. Equal results show
    // that a segment's values depend on its keys and its length, not on where it starts.
    const std::vector<PositionedKey> keys{At(kBlack, 1), At(kOrange, 129), At(kWhite, 256)};
    const MapTableType map = GeneratePositionedMap(keys).map;
    // The same 127-entry segment at the start of another list.
    const std::vector<PositionedKey> moved{At(kOrange, 1), At(kWhite, 128), At(kBlack, 256)};
    const MapTableType other = GeneratePositionedMap(moved).map;
    for (int j = 1; j <= 127; ++j)
        EXPECT_EQ(other.at(j), map.at(128 + j)) << j;
}

TEST(PositionedGeneration, RisingWordsFollowBlue)
{
    // There is one flag per segment. Blue falls from 9 to 3, stays at 3, then falls to 1, so an
    // unchanged blue counts as rising.
    const std::vector<PositionedKey> keys{At({0, 0, 9}, 1), At({0, 0, 3}, 50), At({0, 0, 3}, 60), At({1, 1, 1}, 256)};
    EXPECT_EQ(GeneratePositionedMap(keys).rising, (std::vector<std::int16_t>{kFalse, kTrue, kFalse}));
}

TEST(PositionedGeneration, RefusesInvalidPositions)
{
    // The lists refused are: no keys, a single key, a first key not at 1, a last key not at 256,
    // two keys on one entry, and positions that go down.
    const std::vector<std::vector<PositionedKey>> invalid{
        {},
        {At(kBlack, 1)},
        {At(kBlack, 2), At(kWhite, 256)},
        {At(kBlack, 1), At(kWhite, 255)},
        {At(kBlack, 1), At(kOrange, 100), At(kOrange, 100), At(kWhite, 256)},
        {At(kBlack, 1), At(kOrange, 200), At(kOrange, 100), At(kWhite, 256)},
    };
    for (const auto& keys : invalid) {
        EXPECT_FALSE(ArePositionsValid(keys)) << keys.size();
        EXPECT_THROW(GeneratePositionedMap(keys), std::invalid_argument) << keys.size();
    }
}

TEST(PositionedGeneration, KeyEntriesOfAnEvenList)
{
    const std::vector<KeyColor> four{{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}};
    std::vector<int> positions;
    // Four even keys sit on entries 1, 86, 171 and 256 and keep their colours.
    for (const PositionedKey& key : KeyEntriesOfEvenList(four))
        positions.push_back(key.position);
    EXPECT_EQ(positions, (std::vector<int>{1, 86, 171, 256}));
    EXPECT_EQ(KeyEntriesOfEvenList(four)[2], (PositionedKey{3, 3, 3, 171}));
}

// Maps the fit must reproduce exactly at tolerance 0.
std::vector<std::pair<const char*, MapTableType>> MapsToFit()
{
    std::vector<std::pair<const char*, MapTableType>> maps;
    std::vector<MapEntry> entries(kMapEntries);
    // For j up to 256, j-1 never exceeds 255, so this is a plain ramp.
    for (int j = 1; j <= 256; ++j)
        entries[j - 1] = MapEntry{static_cast<std::int16_t>(std::min(j - 1, 255)), 0, 0};
    maps.emplace_back("ramp", MapOf(entries));
    for (int j = 1; j <= 256; ++j)
        entries[j - 1] = MapEntry{static_cast<std::int16_t>((j - 1) / 2), 0, 0};
    maps.emplace_back("slow ramp", MapOf(entries));
    // A fixed seed gives the same noise map on every run.
    std::mt19937 random(12);
    for (MapEntry& e : entries)
        e = MapEntry{static_cast<std::int16_t>(random() % 256), static_cast<std::int16_t>(random() % 256),
                     static_cast<std::int16_t>(random() % 256)};
    maps.emplace_back("noise", MapOf(entries));
    // The values go well above 255, up to 32767 on every third entry, yet stay within 16 bits.
    for (int j = 1; j <= 256; ++j)
        entries[j - 1] = MapEntry{static_cast<std::int16_t>(j % 3 == 0 ? 32767 : 300 + j),
                                  static_cast<std::int16_t>(j * 100), static_cast<std::int16_t>(1000 - j)};
    maps.emplace_back("above 255", MapOf(entries));
    for (MapEntry& e : entries)
        e = MapEntry{17, 42, 99};
    maps.emplace_back("all equal", MapOf(entries));
    maps.emplace_back("even generation",
                      GenerateMap(std::vector<KeyColor>{{0, 0, 0}, {255, 128, 0}, {255, 255, 255}, {3, 90, 200}}).map);
    return maps;
}

// Checks each channel of each entry against the map, allowing a difference of at most tolerance.
void ExpectWithin(const MapTableType& generated, const MapTableType& map, int tolerance, const char* name)
{
    for (int j = 1; j <= kMapEntries; ++j) {
        EXPECT_LE(std::abs(generated.at(j).R - map.at(j).R), tolerance) << name << " entry " << j;
        EXPECT_LE(std::abs(generated.at(j).G - map.at(j).G), tolerance) << name << " entry " << j;
        EXPECT_LE(std::abs(generated.at(j).B - map.at(j).B), tolerance) << name << " entry " << j;
    }
}

TEST(FitKeyColors, ReproducesEveryMapExactlyWithKeysTakenFromIt)
{
    for (const auto& [name, map] : MapsToFit()) {
        // At tolerance 0, each fitted key takes its colour from the map at its own position, and
        // regenerating from the keys gives back the map exactly.
        const std::vector<PositionedKey> keys = FitKeyColors(map, 0);
        ASSERT_TRUE(ArePositionsValid(keys)) << name;
        for (const PositionedKey& key : keys)
            EXPECT_EQ((MapEntry{key.R, key.G, key.B}), map.at(key.position)) << name << " at " << key.position;
        EXPECT_EQ(GeneratePositionedMap(keys).map, map) << name;
    }
}

TEST(FitKeyColors, StraightRampsAndFlatMapsNeedTwoKeys)
{
    const auto maps = MapsToFit();
    // Indices follow MapsToFit's order: 0 is the ramp, 4 is all equal, 2 is the noise. Noise needs
    // a key on every entry.
    EXPECT_EQ(FitKeyColors(maps[0].second, 0).size(), 2u); // ramp
    EXPECT_EQ(FitKeyColors(maps[4].second, 0).size(), 2u); // all equal
    EXPECT_EQ(FitKeyColors(maps[2].second, 0).size(), 256u); // noise: every entry
}

TEST(FitKeyColors, AGradientPassesThroughTheKeysWhereverTheListHasThem)
{
    const std::vector<PositionedKey> positioned{At(kBlack, 1), At(kOrange, 40), At(kWhite, 256)};
    PaletteState state;
    // NextKeyIndex 4 means three keys, with their positions stored alongside.
    state.NextKeyIndex = 4;
    for (int k = 1; k <= 3; ++k) {
        const PositionedKey& key = positioned[static_cast<std::size_t>(k - 1)];
        state.KeyColors.at(k) = KeyColor{key.R, key.G, key.B};
        state.KeyPositions.at(k) = static_cast<std::int16_t>(key.position);
    }
    state.KeysPositioned = kTrue;
    // When KeysPositioned is set, the gradient uses the stored positions.
    EXPECT_EQ(GradientKeysOf(state), positioned);

    state.KeysPositioned = kFalse; // the same keys, evenly spaced
    // When it is not set, the same keys are spread as in the even generation.
    EXPECT_EQ(GradientKeysOf(state), KeyEntriesOfEvenList(std::span<const KeyColor>(&state.KeyColors.at(1), 3)));

    state.NextKeyIndex = 2; // one key: nothing to draw through but the map
    state.MapTable = MapsToFit()[0].second;
    EXPECT_EQ(GradientKeysOf(state), FitKeyColors(state.MapTable, 0));
    EXPECT_EQ(GradientKeysOf(state).size(), 2u);
}

TEST(FitKeyColors, ATolerance2FitIsWithin2WithNoMoreKeys)
{
    for (const auto& [name, map] : MapsToFit()) {
        const std::vector<PositionedKey> exact = FitKeyColors(map, 0);
        // A tolerance of 2 never needs more keys than the exact fit, and every regenerated channel
        // stays within 2 of the map.
        const std::vector<PositionedKey> close = FitKeyColors(map, 2);
        EXPECT_LE(close.size(), exact.size()) << name;
        ExpectWithin(GeneratePositionedMap(close).map, map, 2, name);
    }
    // The slow ramp, a staircase of twos, is a straight line within 1.
    EXPECT_EQ(FitKeyColors(MapsToFit()[1].second, 2).size(), 2u);
}

// The fewest keys by trying every set of interior entries.
std::size_t FewestKeysByBruteForce(const std::vector<MapEntry>& entries, int tolerance)
{
    const int length = static_cast<int>(entries.size());
    const int interior = length - 2;
    // The search starts from length keys, the count with every entry a key, and lowers it whenever
    // a smaller set fits.
    std::size_t best = static_cast<std::size_t>(length);
    // Each bit of the mask picks one interior entry as a key; at most 10 interior entries make
    // 1024 sets.
    for (unsigned mask = 0; mask < (1u << interior); ++mask) {
        std::vector<PositionedKey> keys{At(entries.front(), 1)};
        for (int i = 0; i < interior; ++i)
            if (mask & (1u << i))
                keys.push_back(At(entries[static_cast<std::size_t>(i + 1)], i + 2));
        keys.push_back(At(entries.back(), length));
        // Sets no smaller than the best found so far cannot improve it and are skipped.
        if (keys.size() >= best)
            continue;
        const std::vector<MapEntry> generated = GeneratePositionedEntries(keys, length);
        bool within = true;
        for (std::size_t j = 0; j < entries.size() && within; ++j)
            within = std::abs(generated[j].R - entries[j].R) <= tolerance
                && std::abs(generated[j].G - entries[j].G) <= tolerance
                && std::abs(generated[j].B - entries[j].B) <= tolerance;
        if (within)
            best = keys.size();
    }
    return best;
}

TEST(FitKeyColors, FindsTheFewestKeysOnShortMaps)
{
    std::mt19937 random(7);
    for (int trial = 0; trial < 300; ++trial) {
        // Lengths run from 2 to 12 entries; red steps by up to spread-1, green by 0 or 1, and blue
        // stays 0.
        const int length = 2 + static_cast<int>(random() % 11);
        const int spread = 1 + static_cast<int>(random() % 12);
        std::vector<MapEntry> entries(static_cast<std::size_t>(length));
        // Small steps, so that long segments fit now and then.
        std::int16_t r = 0, g = 0, b = 0;
        for (MapEntry& e : entries) {
            r = static_cast<std::int16_t>(r + random() % spread);
            g = static_cast<std::int16_t>(g + random() % 2);
            e = MapEntry{r, g, b};
        }
        for (int tolerance : {0, 1}) {
            // The fit's key count must equal the brute-force fewest at both tolerances.
            const std::vector<PositionedKey> keys = FitKeyColors(entries, tolerance);
            EXPECT_EQ(keys.size(), FewestKeysByBruteForce(entries, tolerance))
                << "trial " << trial << " tolerance " << tolerance;
        }
    }
}

} // namespace
} // namespace sfumatrix

#include "map_rotation.h"

namespace sfumatrix {
namespace {

TEST(MapRotation, ShiftsCyclicallyAndComesBack)
{
    const MapTableType map = MapsToFit()[2].second; // noise
    // Entry j moves to entry j+10, wrapping past 256. Entry 1 goes to 11, and entry 247 wraps to
    // 257-256 = 1.
    const MapTableType rotated = RotateMap(map, 10);
    EXPECT_EQ(rotated.at(11), map.at(1));
    EXPECT_EQ(rotated.at(1), map.at(247));
    // Rotating by k and then by 256-k gives back the map, for negative k too; -3 is undone by 259.
    for (int k : {0, 1, 10, 128, 255, 256, -3})
        EXPECT_EQ(RotateMap(RotateMap(map, k), 256 - k), map) << k;
    EXPECT_EQ(RotateMap(map, 256), map);
}

} // namespace
} // namespace sfumatrix
