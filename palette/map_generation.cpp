/*
 * Interpolates key colours into the 256 map entries. GenerateMap walks the n-1 evenly spaced
 * segments channel by channel through WalkSegmentChannel and records each segment's Rising word.
 * GenerateMapInto takes the positioned path or GenerateMap according to the state, redraws an even
 * list's segments of a non-default kind with FillKindSegment, and then stores the map, the Rising
 * words and the generated flag.
 */
#include "map_generation.h"

#include "positioned_keys.h"
#include "segment_kinds.h"
#include "segment_walk.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace sfumatrix {

namespace {

std::int16_t KeyChannel(const KeyColor& key, int channel)
{
    // Channels 0, 1 and 2 select R, G and B; any other number reads blue.
    switch (channel) {
    case 0: return key.R;
    case 1: return key.G;
    default: return key.B;
    }
}

// One channel of the map, entries 1..256 at their own numbers.
using ChannelValues = std::array<std::int16_t, kMapEntries + 1>;

// Fills one channel of the entries s..e between key values a and b.
// Returns the Rising word for this channel: 0 when it falls, -1 otherwise.
std::int16_t FillChannel(ChannelValues& out, int s, int e, float p, float step, int a, int b)
{
    // s >= 1 and e <= 255 by the segment layout, so every index is in range.
    return WalkSegmentChannel(s, e, p, step, a, b, [&out](int j, std::int16_t value) {
        out[static_cast<std::size_t>(j)] = value;
        return true;
    });
}

} // namespace

GeneratedMap GenerateMap(std::span<const KeyColor> keys)
{
    const int n = static_cast<int>(keys.size());
    if (n < 2 || n > kMaxKeyColors)
        throw std::invalid_argument("map generation needs 2..256 key colours");

    GeneratedMap result;
    std::array<ChannelValues, 3> channels{};
    // n = 3 gives a step of 128.0; n = 2 gives 256.0, a single segment.
    const float step = 256.0f / static_cast<float>(n - 1);
    float p = 1.0f;
    for (int i = 1; i <= n - 1; ++i) {
        const float pNext = p + step;
        const int s = WholePart(p);
        // The last segment always ends at 255; entry 256 is set from the last key after the loop.
        const int e = i == n - 1 ? 255 : WholePart(pNext) - 1;
        const KeyColor& from = keys[static_cast<std::size_t>(i - 1)];
        const KeyColor& to = keys[static_cast<std::size_t>(i)];
        std::int16_t rising = kFalse;
        // Each call overwrites rising, so after the loop it holds the result of blue, the last
        // channel filled.
        for (int channel = 0; channel < 3; ++channel)
            rising = FillChannel(channels[static_cast<std::size_t>(channel)], s, e, p, step,
                                 KeyChannel(from, channel), KeyChannel(to, channel));
        result.rising[static_cast<std::size_t>(i - 1)] = rising; // blue's direction survives
        p = pNext;
    }
    // Only entries 1..255 come from the walk; index 0 of each ChannelValues is never read.
    for (int j = 1; j <= 255; ++j) {
        const auto at = static_cast<std::size_t>(j);
        result.map.at(j) = MapEntry{channels[0][at], channels[1][at], channels[2][at]};
    }
    const KeyColor& last = keys[static_cast<std::size_t>(n - 1)];
    // Entry 256 is exactly the last key, whatever the walk produced.
    result.map.at(256) = MapEntry{last.R, last.G, last.B};
    return result;
}

void GenerateMapInto(PaletteState& state)
{
    const int n = state.keyCount();
    MapTableType map;
    std::array<std::int16_t, kMaxKeyColors> rising{};
    // A positioned list takes both the map and the Rising words from the positioned generation.
    if (state.positioned()) {
        const PositionedMap generated = GeneratePositionedMap(PositionedKeysOf(state));
        map = generated.map;
        std::copy(generated.rising.begin(), generated.rising.end(), rising.begin());
    } else {
        const GeneratedMap generated
            = GenerateMap(std::span<const KeyColor>(state.KeyColors.data(), static_cast<std::size_t>(n)));
        map = generated.map;
        rising = generated.rising;
        // A segment of another kind is evaluated over the entries the even
        // spacing gives it; the default segments keep the walk's entries.
        bool anyKind = false;
        // Only keys 1..n-1 start a segment, so the last key's kind is not looked at.
        for (int i = 1; i <= n - 1; ++i)
            anyKind = anyKind || !state.KeyKinds.at(i).isDefault();
        // The even entries are worked out only when some segment needs them.
        const std::vector<PositionedKey> keys
            = anyKind ? KeyEntriesOfEvenList(std::span<const KeyColor>(state.KeyColors.data(), static_cast<std::size_t>(n)))
                      : std::vector<PositionedKey>{};
        for (int i = 1; anyKind && i <= n - 1; ++i) {
            const SegmentKind& kind = state.KeyKinds.at(i);
            if (kind.isDefault())
                continue;
            const PositionedKey& from = keys[static_cast<std::size_t>(i - 1)];
            const PositionedKey& to = keys[static_cast<std::size_t>(i)];
            // The span starts at the first key's entry and covers to.position - from.position
            // entries, so the second key's own entry stays with the next segment: keys at 1 and
            // 129 redraw entries 1..128.
            FillKindSegment(std::span<MapEntry>(map.data() + (from.position - 1),
                                                static_cast<std::size_t>(to.position - from.position)),
                            MapEntry{from.R, from.G, from.B}, MapEntry{to.R, to.G, to.B}, kind);
        }
    }
    // The state changes only after the whole map is computed, so GenerateMap throwing on a bad
    // count leaves the state as it was.
    state.MapGenerated = kTrue;
    state.MapTable = map;
    // The last key's Rising word is left as it was.
    for (int i = 1; i <= n - 1; ++i)
        state.KeyColors.at(i).Rising = rising[static_cast<std::size_t>(i - 1)];
}

} // namespace sfumatrix
