#pragma once

#include <optional>
#include <span>

namespace sfumatrix {

// Two neighbouring keys of a key list and the map entries between them,
// both ends included: what pointing at an entry of the map selects.
struct KeySegment {
    int firstKey = 1; // keys numbered from 1; lastKey = firstKey + 1
    int lastKey = 2;
    int firstEntry = 1;
    int lastEntry = 256;
    friend bool operator==(const KeySegment&, const KeySegment&) = default;
};

// The segment that holds `entry`, given each key's entry (1..256, strictly
// increasing, at least two). An entry at a key's own place belongs to the
// segment that key begins, the last one to the last segment. Nothing when
// the entries make no segment or `entry` lies outside them.
std::optional<KeySegment> SegmentContaining(std::span<const int> keyEntries, int entry);

// The key of the segment nearer to `entry`; halfway, the first.
int NearerKey(const KeySegment& segment, int entry);

} // namespace sfumatrix
