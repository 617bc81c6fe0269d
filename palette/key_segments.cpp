/*
 * Maps a map entry onto the two neighbouring keys around it, and picks the nearer of the two.
 */
#include "key_segments.h"

#include <algorithm>
#include <cstdlib>

namespace sfumatrix {

std::optional<KeySegment> SegmentContaining(std::span<const int> keyEntries, int entry)
{
    const bool increasing
        = std::adjacent_find(keyEntries.begin(), keyEntries.end(), [](int a, int b) { return a >= b; })
        == keyEntries.end();
    // Fewer than two keys, repeated or decreasing entries, or an entry before the first or after
    // the last key give nothing.
    if (keyEntries.size() < 2 || !increasing || entry < keyEntries.front() || entry > keyEntries.back())
        return std::nullopt;
    // The first key placed after the entry ends its segment; the last key ends the last.
    const auto after = std::upper_bound(keyEntries.begin(), keyEntries.end(), entry);
    // Keys at 1, 100, 256 and entry 100: upper_bound finds 256, giving keys 2..3 over entries
    // 100..256; for entry 256 nothing lies after, so the last key ends the segment.
    const auto end = after == keyEntries.end() ? after - 1 : after;
    const int lastKey = static_cast<int>(end - keyEntries.begin()) + 1;
    return KeySegment{lastKey - 1, lastKey, *(end - 1), *end};
}

int NearerKey(const KeySegment& segment, int entry)
{
    // Ties go to the first key: segment 1..3, entry 2.
    return std::abs(entry - segment.firstEntry) <= std::abs(segment.lastEntry - entry) ? segment.firstKey
                                                                                        : segment.lastKey;
}

} // namespace sfumatrix
