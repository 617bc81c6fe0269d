// The library's sort orders and search filter (library_index.h).

#include "library_index.h"

#include "text_folding.h"

#include <algorithm>
#include <compare>
#include <tuple>

namespace sfumatrix::library {

namespace {

// Rows that sit last whatever the order: unreadable ones, then (by hue) greys.
int Band(const LibraryEntry& entry, SortKey key)
{
    if (!entry.readable())
        return 2;
    return key == SortKey::Hue && entry.measures.grey ? 1 : 0;
}

std::partial_ordering KeyOrder(const LibraryEntry& a, const LibraryEntry& b, SortKey key)
{
    switch (key) {
    case SortKey::Name: return FoldedCase(a.name) <=> FoldedCase(b.name);
    case SortKey::Lightness: return a.measures.lightness <=> b.measures.lightness;
    case SortKey::Chroma: return a.measures.chroma <=> b.measures.chroma;
    case SortKey::Hue: return a.measures.hue <=> b.measures.hue;
    case SortKey::Keys: return a.keys.value_or(0) <=> b.keys.value_or(0);
    }
    return std::partial_ordering::equivalent;
}

// Ties, always ascending: the name without regard to case, then as written,
// then the path, then the gradient's place in its file.
bool TieBefore(const LibraryEntry& a, const LibraryEntry& b)
{
    const std::strong_ordering folded = FoldedCase(a.name) <=> FoldedCase(b.name);
    if (folded != 0)
        return folded < 0;
    return std::tie(a.name, a.path, a.index) < std::tie(b.name, b.path, b.index);
}

} // namespace

void SortEntries(std::vector<LibraryEntry>& entries, SortKey key, bool reversed)
{
    if (key == SortKey::Keys)
        for (LibraryEntry& entry : entries)
            if (entry.readable() && !entry.keys)
                entry.keys = KeysWithinTwo(entry.map);
    std::stable_sort(entries.begin(), entries.end(), [&](const LibraryEntry& a, const LibraryEntry& b) {
        const int bandA = Band(a, key), bandB = Band(b, key);
        if (bandA != bandB)
            return bandA < bandB;
        if (bandA == 0) {
            const std::partial_ordering order = KeyOrder(a, b, key);
            if (order < 0 || order > 0)
                return reversed ? order > 0 : order < 0;
        }
        return TieBefore(a, b);
    });
}

bool MatchesFilter(const LibraryEntry& entry, const std::string& text)
{
    if (text.empty())
        return true;
    const std::string wanted = FoldedCase(text);
    return FoldedCase(entry.name).find(wanted) != std::string::npos
        || FoldedCase(entry.path).find(wanted) != std::string::npos;
}

std::optional<SortKey> SortKeyNamed(const std::string& name)
{
    static const std::pair<const char*, SortKey> kNames[] = {{"name", SortKey::Name},
                                                              {"lightness", SortKey::Lightness},
                                                              {"chroma", SortKey::Chroma},
                                                              {"hue", SortKey::Hue},
                                                              {"keys", SortKey::Keys}};
    for (const auto& [text, key] : kNames)
        if (name == text)
            return key;
    return std::nullopt;
}

} // namespace sfumatrix::library
