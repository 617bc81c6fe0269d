// KF's 1024-entry table: the eased spreading of 2..1024 key colours, entry by entry.

#include "kalles_fraktaler.h"
#include "kf_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace sfumatrix::colouring {
namespace {

std::vector<Rgb8> RandomKeys(std::size_t n, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<Rgb8> keys(n);
    for (Rgb8& k : keys)
        k = Rgb8{static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random)),
                 static_cast<std::uint8_t>(byte(random))};
    return keys;
}

// The table entry written out from the formula with whole-number arithmetic for
// t = i N / 1024: p = i N div 1024, f = (i N mod 1024) / 1024.
Rgb8 Expected(const std::vector<Rgb8>& keys, int i)
{
    const long n = static_cast<long>(keys.size());
    const long p = i * n / 1024;
    const long q = (p + 1) % n;
    const double f = static_cast<double>(i * n % 1024) / 1024.0;
    const double e = 0.5 + std::sin(std::numbers::pi * (f - 0.5)) / 2.0;
    auto mix = [&](int a, int b) { return static_cast<std::uint8_t>(std::trunc(e * b + (1.0 - e) * a)); };
    return Rgb8{mix(keys[p].r, keys[q].r), mix(keys[p].g, keys[q].g), mix(keys[p].b, keys[q].b)};
}

TEST(KfTable, EveryEntryFollowsTheEasedSpreadingForKeyCountsFrom2To1024)
{
    for (std::size_t n : {2u, 3u, 5u, 7u, 100u, 255u, 256u, 257u, 777u, 1023u, 1024u}) {
        SCOPED_TRACE(std::to_string(n) + " keys");
        const auto keys = RandomKeys(n, static_cast<unsigned>(n));
        const KfTable table = MakeKfTable(keys);
        int wrong = 0;
        for (int i = 0; i < kKfTableEntries; ++i)
            wrong += !(table[static_cast<std::size_t>(i)] == Expected(keys, i));
        EXPECT_EQ(wrong, 0);
    }
}

// Numbers worked by hand: black and white, the table's quarter points, and a
// map used as 256 keys, whose entry k is table entry 4 (k - 1) exactly.
TEST(KfTable, HandWorkedEntries)
{
    const std::vector<Rgb8> blackWhite = {{0, 0, 0}, {255, 255, 255}};
    const KfTable bw = MakeKfTable(blackWhite);
    EXPECT_EQ(bw[0], (Rgb8{0, 0, 0}));
    EXPECT_EQ(bw[256], (Rgb8{127, 127, 127})); // e = 1/2: 127.5 cut
    EXPECT_EQ(bw[512], (Rgb8{255, 255, 255}));
    EXPECT_EQ(bw[768], (Rgb8{127, 127, 127})); // back towards the first key
    EXPECT_EQ(bw[128].r, 37);                  // e = (1 - cos(pi/4)) / 2 = 0.1464..: 37.34
    EXPECT_EQ(bw[640].r, 217);                 // 255 (1 - 0.1464..) = 217.66

    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map(k) = MapEntry{static_cast<std::int16_t>(k - 1), static_cast<std::int16_t>((k * 37) % 256),
                          static_cast<std::int16_t>(k == 5 ? 400 : 255 - (k - 1))};
    const KfTable fromMap = MakeKfTable(MapKeys(map));
    for (int k = 1; k <= kMapEntries; ++k) {
        const Rgb8 e = fromMap[static_cast<std::size_t>(4 * (k - 1))];
        EXPECT_EQ(e, (Rgb8{static_cast<std::uint8_t>(k - 1), static_cast<std::uint8_t>((k * 37) % 256),
                           static_cast<std::uint8_t>(k == 5 ? 255 : 255 - (k - 1))}))
            << "entry " << k;
    }
    // Entry 256 blends back into entry 1: half way is (255 + 0) / 2 in red.
    EXPECT_EQ(fromMap[1022].r, 127);
}

// The palette import's own reading of a Colors: line samples the same table.
TEST(KfTable, AgreesWithThePaletteImportAtEveryFourthEntry)
{
    for (std::size_t n : {2u, 9u, 300u, 1024u}) {
        const auto keys = RandomKeys(n, 1000 + static_cast<unsigned>(n));
        std::string text = "Colors: ";
        for (const Rgb8& k : keys)
            text += std::to_string(k.r) + ',' + std::to_string(k.g) + ',' + std::to_string(k.b) + ',';
        const auto read = formats::ReadKallesFraktaler(text + "\r\n");
        ASSERT_EQ(read.gradients.size(), 1u);
        const KfTable table = MakeKfTable(keys);
        for (int k = 1; k <= kMapEntries; ++k) {
            const MapEntry& e = read.gradients[0].map(k);
            const Rgb8 t = table[static_cast<std::size_t>(4 * (k - 1))];
            ASSERT_EQ((MapEntry{t.r, t.g, t.b}), e) << n << " keys, entry " << k;
        }
    }
}

} // namespace
} // namespace sfumatrix::colouring
