// How the handles of a positioned key list move on the strip: by whole
// entries, strictly increasing, the first and the last key pinned.
#pragma once

#include <span>
#include <vector>

namespace sfumatrix {

// The entries of keys 1..n (entries[0] is key 1's) after the selected keys
// (numbers 1..n) move together by as much of `delta` as their neighbours
// leave room for: each stays strictly between the keys that do not move
// with it. The first and the last key stay where they are, selected or not.
std::vector<int> ShiftedEntries(std::span<const int> entries, std::span<const int> selected, int delta);

// The entry half way between keys `key` and `key + 1` (1..n-1), or 0 when
// they stand on adjacent entries and no key fits between them.
int MidwayEntry(std::span<const int> entries, int key);

} // namespace sfumatrix
