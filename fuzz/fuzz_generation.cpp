// The map generation on arbitrary key lists of 2..256 colours with
// components 0..32767: every entry lies between the two keys of its segment,
// each segment starts with its key colour, entry 1 is key 1, entry 256 the
// last key, and the same colours always give the same map.

#include "map_generation.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace sfumatrix;

namespace {

[[noreturn]] void Fail(const char* what, int entry)
{
    std::fprintf(stderr, "fuzz_generation: %s (entry %d)\n", what, entry);
    std::abort();
}

std::int16_t Channel(const KeyColor& k, int c) { return c == 0 ? k.R : c == 1 ? k.G : k.B; }
std::int16_t Channel(const MapEntry& m, int c) { return c == 0 ? m.R : c == 1 ? m.G : m.B; }

bool SameColour(const MapEntry& m, const KeyColor& k)
{
    return m.R == k.R && m.G == k.G && m.B == k.B;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const int n = input.ConsumeIntegralInRange<int>(2, kMaxKeyColors);

    // Components come from the input while it lasts. Past its end they come
    // from a generator seeded with the input, so that every run has a full
    // list of varied keys (not a tail of zeros), mixing steep, gentle and
    // flat segments: anywhere in 0..32767, within 0..255, a short step from
    // the previous key, or the previous key's value itself.
    std::uint64_t state = 0x9E3779B97F4A7C15ull ^ size;
    for (std::size_t i = 0; i < size; ++i)
        state = (state ^ data[i]) * 0x100000001B3ull;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    auto component = [&](std::int16_t previous) -> std::int16_t {
        if (input.remaining_bytes() >= 2)
            return input.ConsumeIntegralInRange<std::int16_t>(0, 32767);
        const std::uint64_t r = next();
        switch (r & 3) {
        case 0: return static_cast<std::int16_t>((r >> 8) % 32768);
        case 1: return static_cast<std::int16_t>((r >> 8) % 256);
        case 2: {
            const int v = previous + static_cast<int>((r >> 8) % 601) - 300;
            return static_cast<std::int16_t>(std::clamp(v, 0, 32767));
        }
        default: return previous;
        }
    };

    std::vector<KeyColor> keys(static_cast<std::size_t>(n));
    KeyColor previous{};
    for (KeyColor& k : keys) {
        k.R = component(previous.R);
        k.G = component(previous.G);
        k.B = component(previous.B);
        k.Rising = static_cast<std::int16_t>(input.remaining_bytes() >= 2
                                                 ? input.ConsumeIntegral<std::int16_t>()
                                                 : static_cast<std::int16_t>(next()));
        previous = k;
    }

    const GeneratedMap generated = GenerateMap(keys);
    const MapTableType& map = generated.map;

    // The Rising words a list brings in are scratch: they must not matter.
    std::vector<KeyColor> again = keys;
    for (KeyColor& k : again)
        k.Rising = static_cast<std::int16_t>(~k.Rising);
    const GeneratedMap repeated = GenerateMap(again);
    if (!(repeated.map == map) || repeated.rising != generated.rising)
        Fail("the same colours gave another map", 0);

    if (!SameColour(map(1), keys.front()))
        Fail("entry 1 is not key 1", 1);
    if (!SameColour(map(256), keys.back()))
        Fail("entry 256 is not the last key", 256);

    // Segment bounds as the generation lays them out, in single precision.
    const float step = 256.0f / static_cast<float>(n - 1);
    float p = 1.0f;
    int covered = 0; // entries 1..covered belong to a segment so far
    for (int i = 1; i <= n - 1; ++i) {
        const float pNext = p + step;
        const int s = static_cast<int>(std::floor(p));
        const int e = i == n - 1 ? 255 : static_cast<int>(std::floor(pNext)) - 1;
        const KeyColor& from = keys[static_cast<std::size_t>(i - 1)];
        const KeyColor& to = keys[static_cast<std::size_t>(i)];
        if (s != covered + 1 || e < s)
            Fail("segments do not tile the entries 1..255", s);
        covered = e;
        if (!SameColour(map(s), from))
            Fail("a segment does not start with its key colour", s);
        for (int j = s; j <= e; ++j) {
            for (int c = 0; c < 3; ++c) {
                const std::int16_t a = Channel(from, c);
                const std::int16_t b = Channel(to, c);
                const std::int16_t v = Channel(map(j), c);
                if (v < std::min(a, b) || v > std::max(a, b))
                    Fail("an entry lies outside its segment's two keys", j);
            }
        }
        const std::int16_t blueRising = from.B <= to.B ? kTrue : kFalse;
        if (generated.rising[static_cast<std::size_t>(i - 1)] != blueRising)
            Fail("the Rising word left in a key is not its blue direction", s);
        p = pNext;
    }
    if (covered != 255)
        Fail("segments do not reach entry 255", covered);
    return 0;
}
