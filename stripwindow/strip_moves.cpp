/*
 * Computes where key handles land when a selection shifts by whole entries, shrinking the shift
 * until each moved key stays strictly between the keys that do not move, and finds the entry
 * midway between two neighbouring keys.
 */
#include "strip_moves.h"

#include <algorithm>

namespace sfumatrix {

std::vector<int> ShiftedEntries(std::span<const int> entries, std::span<const int> selected, int delta)
{
    std::vector<int> moved(entries.begin(), entries.end());
    const int n = static_cast<int>(entries.size());
    // With fewer than three keys only the pinned first and last exist, so there is nothing to
    // move.
    if (n < 3 || delta == 0)
        return moved;
    // The two spare slots let key + 1 be read without a bounds check; keys 1 and n are never
    // marked, so they stay put.
    std::vector<char> moving(static_cast<std::size_t>(n) + 2, 0);
    for (int key : selected)
        if (key > 1 && key < n)
            moving[static_cast<std::size_t>(key)] = 1;
    const auto at = [&](int key) { return entries[static_cast<std::size_t>(key - 1)]; };
    // Only a moving key next to one that stays can run out of room.
    int allowed = delta;
    for (int key = 2; key < n; ++key) {
        if (!moving[static_cast<std::size_t>(key)])
            continue;
        if (delta > 0 && !moving[static_cast<std::size_t>(key + 1)])
            allowed = std::min(allowed, at(key + 1) - at(key) - 1);
        if (delta < 0 && !moving[static_cast<std::size_t>(key - 1)])
            allowed = std::max(allowed, -(at(key) - at(key - 1) - 1));
    }
    for (int key = 2; key < n; ++key)
        if (moving[static_cast<std::size_t>(key)])
            moved[static_cast<std::size_t>(key - 1)] += allowed;
    return moved;
}

int MidwayEntry(std::span<const int> entries, int key)
{
    const int lower = entries[static_cast<std::size_t>(key - 1)];
    const int upper = entries[static_cast<std::size_t>(key)];
    // Entries 10 and 15 give 10 + 2 = 12; entries 10 and 11 give 0.
    return upper - lower < 2 ? 0 : lower + (upper - lower) / 2;
}

} // namespace sfumatrix
