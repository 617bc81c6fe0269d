/*
 * Generates maps from keys placed at entries, and fits such keys back to a map.
 * GeneratePositionedEntries checks the positions and fills each segment channel by channel with
 * WalkSegmentChannel. When a segment's kind is not the default, FillKindSegment overwrites it, and
 * the last entry is set to the last key. FitKeyColors searches for the fewest keys whose segments
 * reproduce every entry within a tolerance, trying the default kind first and, when asked, three
 * other kinds. GradientKeysOf picks the keys a palette state stands for: positioned keys, evenly
 * spaced keys given positions, or keys fitted exactly to the map.
 */
#include "positioned_keys.h"

#include "segment_kinds.h"
#include "segment_walk.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace sfumatrix {

namespace {

// Channel 0 is R, 1 is G and any other number is B; the loops here pass only 0, 1 and 2.
std::int16_t Channel(const PositionedKey& key, int channel)
{
    return channel == 0 ? key.R : channel == 1 ? key.G : key.B;
}

std::int16_t Channel(const MapEntry& entry, int channel)
{
    return channel == 0 ? entry.R : channel == 1 ? entry.G : entry.B;
}

std::int16_t& Channel(MapEntry& entry, int channel)
{
    return channel == 0 ? entry.R : channel == 1 ? entry.G : entry.B;
}

// entry is 1-based; the key takes that entry's colour and position, and its other members keep
// their defaults.
PositionedKey KeyAt(std::span<const MapEntry> entries, int entry)
{
    const MapEntry& e = entries[static_cast<std::size_t>(entry - 1)];
    return PositionedKey{e.R, e.G, e.B, entry};
}

// Whether the segment from entry `from` to entry `to`, its keys taken from
// the entries themselves, generates every entry in between within the tolerance.
bool SegmentFits(std::span<const MapEntry> entries, int from, int to, int tolerance)
{
    // Both end keys are the entries at from and to themselves, e.g. from 10 to 14 gives length 4,
    // segment[0] entry 10 and segment[4] entry 14. The lambda compares each generated value with
    // segment[j - 1] and hands its verdict back to the walk.
    const int length = to - from;
    const MapEntry* segment = entries.data() + (from - 1); // segment[j - 1] is entry from + j - 1
    for (int channel = 0; channel < 3; ++channel) {
        bool fits = true;
        WalkSegmentChannel(1, length, 1.0f, static_cast<float>(length), Channel(segment[0], channel),
                           Channel(segment[length], channel), [&](int j, std::int16_t value) {
                               fits = std::abs(value - Channel(segment[j - 1], channel)) <= tolerance;
                               return fits;
                           });
        if (!fits)
            return false;
    }
    return true;
}

// The kinds a fit may also try, after the default, in this order.
constexpr SegmentKind kTriedKinds[] = {{SegmentSpace::OkLab, SegmentBlend::Linear, 0.5},
                                       {SegmentSpace::HsvCcw, SegmentBlend::Linear, 0.5},
                                       {SegmentSpace::HsvCw, SegmentBlend::Linear, 0.5}};

bool KindSegmentFits(std::span<const MapEntry> entries, int from, int to, int tolerance, const SegmentKind& kind)
{
    // made[0] lines up with the from key and the to key lies past its end, so only indexes
    // 1..length - 1 are compared: the entries strictly between the keys.
    const int length = to - from;
    const MapEntry* segment = entries.data() + (from - 1);
    std::vector<MapEntry> made(static_cast<std::size_t>(length));
    FillKindSegment(made, segment[0], segment[length], kind);
    for (int j = 1; j < length; ++j)
        for (int channel = 0; channel < 3; ++channel)
            if (std::abs(Channel(made[static_cast<std::size_t>(j)], channel) - Channel(segment[j], channel)) > tolerance)
                return false;
    return true;
}

} // namespace

bool ArePositionsValid(std::span<const PositionedKey> keys, int length)
{
    // Besides the count, the first key must sit at 1, the last at length, and positions must rise
    // strictly, e.g. 1, 5, 5, 256 fails at the repeated 5.
    if (keys.size() < 2 || keys.size() > static_cast<std::size_t>(length))
        return false;
    if (keys.front().position != 1 || keys.back().position != length)
        return false;
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (keys[i].position <= keys[i - 1].position)
            return false;
    return true;
}

std::vector<MapEntry> GeneratePositionedEntries(std::span<const PositionedKey> keys, int length,
                                                std::vector<std::int16_t>* rising)
{
    if (!ArePositionsValid(keys, length))
        throw std::invalid_argument("positioned keys need 1 first, the last entry last, strictly increasing");
    std::vector<MapEntry> entries(static_cast<std::size_t>(length));
    // Each segment's span runs from its start key up to one entry before its end key; the next
    // segment starts on that end key.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const PositionedKey& from = keys[i];
        const PositionedKey& to = keys[i + 1];
        const int segmentLength = to.position - from.position;
        MapEntry* segment = entries.data() + (from.position - 1);
        std::int16_t direction = kFalse;
        // direction is overwritten on each pass, so the value kept is the one for channel 2.
        for (int channel = 0; channel < 3; ++channel)
            direction = WalkSegmentChannel(1, segmentLength, 1.0f, static_cast<float>(segmentLength), Channel(from, channel),
                               Channel(to, channel), [&](int j, std::int16_t value) {
                                   Channel(segment[j - 1], channel) = value;
                                   return true;
                               });
        // A non-default kind overwrites the whole span the walk just filled; the walk still runs
        // for every segment to give the direction.
        if (!from.kind.isDefault())
            FillKindSegment(std::span<MapEntry>(segment, static_cast<std::size_t>(segmentLength)),
                            MapEntry{from.R, from.G, from.B}, MapEntry{to.R, to.G, to.B}, from.kind);
        if (rising)
            rising->push_back(direction); // blue goes last
    }
    const PositionedKey& last = keys.back();
    // No segment's span reaches the last entry, so the last key's colour is put there directly.
    entries.back() = MapEntry{last.R, last.G, last.B};
    return entries;
}

PositionedMap GeneratePositionedMap(std::span<const PositionedKey> keys)
{
    PositionedMap result;
    // result.rising gets one direction per segment, one fewer than the keys.
    const std::vector<MapEntry> entries = GeneratePositionedEntries(keys, kMapEntries, &result.rising);
    std::copy(entries.begin(), entries.end(), result.map.data());
    return result;
}

std::vector<PositionedKey> KeyEntriesOfEvenList(std::span<const KeyColor> keys)
{
    const int n = static_cast<int>(keys.size());
    // Positions start at 1 and step by 256 / (n - 1) as float; the last key is forced to 256. E.g.
    // n = 3: step 128.0, p is 1.0, then 129.0, and the third key goes to 256.
    if (n < 2 || n > kMaxKeyColors)
        throw std::invalid_argument("an evenly spaced list needs 2..256 key colours");
    std::vector<PositionedKey> result;
    const float step = 256.0f / static_cast<float>(n - 1);
    float p = 1.0f;
    for (int i = 0; i < n; ++i) {
        const KeyColor& key = keys[static_cast<std::size_t>(i)];
        result.push_back(PositionedKey{key.R, key.G, key.B, i == n - 1 ? kMapEntries : WholePart(p)});
        // p accumulates in float, so each later position carries the rounding of the running sum
        // rather than a fresh i * step.
        p = p + step;
    }
    return result;
}

std::vector<PositionedKey> FitKeyColors(const MapTableType& map, int tolerance)
{
    return FitKeyColors(std::span<const MapEntry>(map.data(), kMapEntries), tolerance);
}

std::vector<PositionedKey> FitKeyColors(std::span<const MapEntry> entries, int tolerance)
{
    // This overload tries only the default segment kind.
    return FitKeyColors(entries, tolerance, false);
}

std::vector<PositionedKey> FitKeyColors(std::span<const MapEntry> entries, int tolerance, bool tryKinds)
{
    const int length = static_cast<int>(entries.size());
    if (length < 2)
        throw std::invalid_argument("fitting keys needs two entries or more");
    // fewest[e]: the fewest keys that reproduce entries 1..e with a key at e;
    // previous[e]: where the key before it sits. A segment of one entry always
    // fits, so fewest[e] <= fewest[e - 1] + 1, and only the entries reached
    // with fewer keys than that can do better: they are tried fewest first.
    std::vector<int> fewest(static_cast<std::size_t>(length) + 1);
    std::vector<int> previous(static_cast<std::size_t>(length) + 1);
    // reachedWith[k]: the entries reached with k keys, in increasing order.
    std::vector<std::vector<int>> reachedWith(static_cast<std::size_t>(length) + 2);
    // kindTo[e]: the kind of the segment that ends at e.
    std::vector<SegmentKind> kindTo(static_cast<std::size_t>(length) + 1);
    // Entry 1 always holds a key, reached with one key.
    fewest[1] = 1;
    reachedWith[1].push_back(1);
    for (int to = 2; to <= length; ++to) {
        const auto at = static_cast<std::size_t>(to);
        // The fallback puts a key at to - 1, one more than the count reaching it, and is kept
        // unless a longer segment needs fewer keys.
        fewest[at] = fewest[at - 1] + 1;
        previous[at] = to - 1;
        bool found = false;
        // Only counts below fewest[to - 1] can beat the fallback. Counts rise from 1, so the first
        // fit found uses the fewest keys; within a count, starts are tried in increasing order.
        // E.g. on a ramp where every segment from entry 1 fits, entries 3 and 4 are both reached
        // from 1 with 2 keys.
        for (int count = 1; count < fewest[at - 1] && !found; ++count) {
            for (int from : reachedWith[static_cast<std::size_t>(count)]) {
                if (SegmentFits(entries, from, to, tolerance)) {
                    fewest[at] = count + 1;
                    previous[at] = from;
                    found = true;
                    break;
                }
            }
            // Among as few keys, a linear RGB segment first; another kind only where none fits.
            for (std::size_t i = 0; tryKinds && !found && i < reachedWith[static_cast<std::size_t>(count)].size(); ++i) {
                // This sits inside the count loop, so a segment of another kind that needs fewer
                // keys is taken before a default segment that needs more.
                const int from = reachedWith[static_cast<std::size_t>(count)][i];
                for (const SegmentKind& kind : kTriedKinds) {
                    if (KindSegmentFits(entries, from, to, tolerance, kind)) {
                        fewest[at] = count + 1;
                        previous[at] = from;
                        kindTo[at] = kind;
                        found = true;
                        break;
                    }
                }
            }
        }
        // to joins its count's list only after its own tries, so the later targets see it, and
        // each list stays increasing as to rises.
        reachedWith[static_cast<std::size_t>(fewest[at])].push_back(to);
    }
    std::vector<PositionedKey> keys;
    SegmentKind following; // the kind of the segment the key starts
    // Following previous back from the last entry collects keys from last to first. A kind belongs
    // to the key that starts its segment, so each key gets, through following, the kind of the
    // segment ending at the key found before it; the last entry keeps the default.
    for (int entry = length; entry != 1; entry = previous[static_cast<std::size_t>(entry)]) {
        keys.push_back(KeyAt(entries, entry));
        keys.back().kind = following;
        following = kindTo[static_cast<std::size_t>(entry)];
    }
    keys.push_back(KeyAt(entries, 1));
    keys.back().kind = following;
    // The keys were gathered from last to first, so they are returned reversed, first key first.
    return {keys.rbegin(), keys.rend()};
}

std::vector<PositionedKey> PositionedKeysOf(const PaletteState& state)
{
    // Positions and kinds are taken as stored, with no check on the positions.
    std::vector<PositionedKey> keys;
    for (int i = 1; i <= state.keyCount(); ++i) {
        const KeyColor& key = state.KeyColors.at(i);
        keys.push_back(PositionedKey{key.R, key.G, key.B, state.KeyPositions.at(i), state.KeyKinds.at(i)});
    }
    return keys;
}

std::vector<PositionedKey> GradientKeysOf(const PaletteState& state)
{
    if (state.positioned())
        return PositionedKeysOf(state);
    if (state.canGenerate()) {
        std::vector<PositionedKey> keys
            = KeyEntriesOfEvenList(std::span<const KeyColor>(state.KeyColors.data(), state.keyCount()));
        // The last key keeps the default kind from KeyEntriesOfEvenList, since it starts no
        // segment.
        for (std::size_t i = 0; i + 1 < keys.size(); ++i)
            keys[i].kind = state.KeyKinds.at(static_cast<int>(i) + 1);
        return keys;
    }
    // With fewer than two keys, the keys are fitted to the map with tolerance 0, so their default
    // segments reproduce it exactly.
    return FitKeyColors(state.MapTable, 0);
}

} // namespace sfumatrix
