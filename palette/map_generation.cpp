#include "map_generation.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace sfumatrix {

namespace {


std::int16_t KeyChannel(const KeyColor& key, int channel)
{
    switch (channel) {
    case 0: return key.R;
    case 1: return key.G;
    default: return key.B;
    }
}

std::int16_t& EntryChannel(MapEntry& entry, int channel)
{
    switch (channel) {
    case 0: return entry.R;
    case 1: return entry.G;
    default: return entry.B;
    }
}

// Whole part of a non-negative float, as an entry number.
int WholePart(float x) { return static_cast<int>(std::floor(x)); }

// Fills one channel of the entries s..e between key values a and b.
// Returns the Rising word for this channel: 0 when it falls, -1 otherwise.
std::int16_t FillChannel(MapTableType& map, int channel, int s, int e, float p, float step,
                         int a, int b)
{
    int d = a - b;
    const std::int16_t rising = d > 0 ? kFalse : kTrue;
    d = std::abs(d);
    const float dist = static_cast<float>(d);
    const float r = d != 0 ? step / dist : 0.0f;
    float t = p + r;
    EntryChannel(map.at(s), channel) = static_cast<std::int16_t>(a); // the key colour itself
    const bool steep = dist > step;
    const float u = steep ? dist / step : 1.0f;
    float cur = static_cast<float>(a);
    for (int j = s + 1; j <= e; ++j) {
        std::int16_t& out = EntryChannel(map.at(j), channel);
        if (a == b) {
            out = static_cast<std::int16_t>(a);
        } else if (steep || j == WholePart(t)) {
            cur = rising == kTrue ? cur + u : cur - u;
            // Nearest whole number, a half going to the even neighbour.
            out = static_cast<std::int16_t>(std::nearbyint(cur));
            t = t + r;
        } else {
            out = EntryChannel(map.at(j - 1), channel);
        }
    }
    return rising;
}

} // namespace

GeneratedMap GenerateMap(std::span<const KeyColor> keys)
{
    const int n = static_cast<int>(keys.size());
    if (n < 2 || n > kMaxKeyColors)
        throw std::invalid_argument("map generation needs 2..256 key colours");

    GeneratedMap result;
    const float step = 256.0f / static_cast<float>(n - 1);
    float p = 1.0f;
    for (int i = 1; i <= n - 1; ++i) {
        const float pNext = p + step;
        const int s = WholePart(p);
        const int e = i == n - 1 ? 255 : WholePart(pNext) - 1;
        const KeyColor& from = keys[static_cast<std::size_t>(i - 1)];
        const KeyColor& to = keys[static_cast<std::size_t>(i)];
        std::int16_t rising = kFalse;
        for (int channel = 0; channel < 3; ++channel)
            rising = FillChannel(result.map, channel, s, e, p, step, KeyChannel(from, channel),
                                 KeyChannel(to, channel));
        result.rising[static_cast<std::size_t>(i - 1)] = rising; // blue's direction survives
        p = pNext;
    }
    const KeyColor& last = keys[static_cast<std::size_t>(n - 1)];
    result.map.at(256) = MapEntry{last.R, last.G, last.B};
    return result;
}

void GenerateMapInto(PaletteState& state)
{
    const int n = state.keyCount();
    const GeneratedMap generated
        = GenerateMap(std::span<const KeyColor>(state.KeyColors.data(), static_cast<std::size_t>(n)));
    state.MapGenerated = kTrue;
    state.MapTable = generated.map;
    for (int i = 1; i <= n - 1; ++i)
        state.KeyColors.at(i).Rising = generated.rising[static_cast<std::size_t>(i - 1)];
}

} // namespace sfumatrix
