#include "map_generation.h"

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

// One channel of the map, entries 1..256 at their own numbers.
using ChannelValues = std::array<std::int16_t, kMapEntries + 1>;

// Whole part of a non-negative float, as an entry number.
int WholePart(float x) { return static_cast<int>(x); }

// Nearest whole number, a half going to the even neighbour: adding and taking
// away 1.5 * 2^23 leaves no fraction bits, and IEEE addition rounds ties to
// even. Exact for |x| < 2^22, far beyond any component.
float RoundHalfEven(float x)
{
    constexpr float kShift = 12582912.0f; // 1.5 * 2^23
    const float shifted = x + kShift; // not folded away: that would change the value
    return shifted - kShift;
}

// Fills one channel of the entries s..e between key values a and b.
// Returns the Rising word for this channel: 0 when it falls, -1 otherwise.
std::int16_t FillChannel(ChannelValues& out, int s, int e, float p, float step, int a, int b)
{
    int d = a - b;
    const std::int16_t rising = d > 0 ? kFalse : kTrue;
    d = std::abs(d);
    const float dist = static_cast<float>(d);
    const float r = d != 0 ? step / dist : 0.0f;
    float t = p + r;
    // s >= 1 and e <= 255 by the segment layout, so every index is in range.
    out[static_cast<std::size_t>(s)] = static_cast<std::int16_t>(a); // the key colour itself
    const bool steep = dist > step;
    const float u = steep ? dist / step : 1.0f;
    float cur = static_cast<float>(a);
    for (int j = s + 1; j <= e; ++j) {
        const auto at = static_cast<std::size_t>(j);
        if (a == b) {
            out[at] = static_cast<std::int16_t>(a);
        } else if (steep || j == WholePart(t)) {
            cur = rising == kTrue ? cur + u : cur - u;
            out[at] = static_cast<std::int16_t>(RoundHalfEven(cur));
            t = t + r;
        } else {
            out[at] = out[at - 1];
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
    std::array<ChannelValues, 3> channels{};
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
            rising = FillChannel(channels[static_cast<std::size_t>(channel)], s, e, p, step,
                                 KeyChannel(from, channel), KeyChannel(to, channel));
        result.rising[static_cast<std::size_t>(i - 1)] = rising; // blue's direction survives
        p = pNext;
    }
    for (int j = 1; j <= 255; ++j) {
        const auto at = static_cast<std::size_t>(j);
        result.map.at(j) = MapEntry{channels[0][at], channels[1][at], channels[2][at]};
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
