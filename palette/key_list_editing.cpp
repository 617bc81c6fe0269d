#include "key_list_editing.h"

#include <stdexcept>
#include <utility>
#include <string>
#include <vector>

namespace sfumatrix {

namespace {

void StoreRgb(KeyColor& key, Rgb color)
{
    key.R = color.R;
    key.G = color.G;
    key.B = color.B;
}

void CopyRgb(const KeyColor& from, KeyColor& to)
{
    to.R = from.R;
    to.G = from.G;
    to.B = from.B;
}

int HalfWay(int lower, int upper) { return (lower + upper) / 2; }

std::int16_t& PositionOf(PaletteState& state, int key) { return state.KeyPositions.at(key); }
SegmentKind& KindOf(PaletteState& state, int key) { return state.KeyKinds.at(key); }
int PositionOf(const PaletteState& state, int key) { return state.KeyPositions.at(key); }

void RequireKey(int key, int last)
{
    if (key < 1 || key > last)
        throw std::out_of_range("key " + std::to_string(key) + " outside 1.." + std::to_string(last));
}

void EndEditedList(PaletteState& state)
{
    if (state.positioned() && state.keyCount() < 2)
        state.KeysPositioned = kFalse;
}

} // namespace

std::optional<InsertRefusal> CheckInsertKey(const PaletteState& state, int before)
{
    const int count = state.keyCount();
    RequireKey(before, count + 1);
    if (!state.hasRoomForKey())
        return InsertRefusal{InsertRefusal::Reason::TableFull};
    if (!state.positioned())
        return std::nullopt;
    // The entries that must leave a free entry between them.
    int lower = 0;
    int upper = 0;
    if (before == count + 1) {
        lower = PositionOf(state, count - 1);
        upper = kMapEntries;
    } else if (before == 1) {
        lower = 1;
        upper = PositionOf(state, 2);
    } else {
        lower = PositionOf(state, before - 1);
        upper = PositionOf(state, before);
    }
    if (upper - lower < 2)
        return InsertRefusal{InsertRefusal::Reason::NoRoom, lower, upper};
    return std::nullopt;
}

void AppendKey(PaletteState& state, Rgb color) { InsertKey(state, state.keyCount() + 1, color); }

void InsertKey(PaletteState& state, int before, Rgb color)
{
    if (CheckInsertKey(state, before))
        throw std::logic_error("no room for a key before key " + std::to_string(before));
    const int count = state.keyCount();
    for (int i = count; i >= before; --i) {
        CopyRgb(state.KeyColors.at(i), state.KeyColors.at(i + 1));
        PositionOf(state, i + 1) = PositionOf(state, i);
        KindOf(state, i + 1) = KindOf(state, i);
    }
    StoreRgb(state.KeyColors.at(before), color);
    // A key inside a segment splits it into two of its kind; a new first or
    // last key opens a segment of the default kind.
    KindOf(state, before) = before > 1 && before <= count ? KindOf(state, before - 1) : SegmentKind{};
    if (before == count + 1 && count >= 1)
        KindOf(state, count) = SegmentKind{};
    state.NextKeyIndex = static_cast<std::int16_t>(state.NextKeyIndex + 1);
    if (!state.positioned())
        return;
    if (before == count + 1) {
        PositionOf(state, before) = kMapEntries;
        PositionOf(state, count) = static_cast<std::int16_t>(HalfWay(PositionOf(state, count - 1), kMapEntries));
    } else if (before == 1) {
        PositionOf(state, 1) = 1;
        PositionOf(state, 2) = static_cast<std::int16_t>(HalfWay(1, PositionOf(state, 3)));
    } else {
        PositionOf(state, before)
            = static_cast<std::int16_t>(HalfWay(PositionOf(state, before - 1), PositionOf(state, before + 1)));
    }
}

void ModifyKey(PaletteState& state, int key, Rgb color)
{
    RequireKey(key, state.keyCount());
    StoreRgb(state.KeyColors.at(key), color);
}

void DeleteLastKey(PaletteState& state)
{
    const int count = state.keyCount();
    RequireKey(count, count);
    state.NextKeyIndex = static_cast<std::int16_t>(count);
    if (count - 1 >= 1)
        KindOf(state, count - 1) = SegmentKind{}; // the new last key starts no segment
    if (state.positioned() && count - 1 >= 2)
        PositionOf(state, count - 1) = kMapEntries;
    EndEditedList(state);
}

void DeleteKey(PaletteState& state, int key)
{
    const int count = state.keyCount();
    RequireKey(key, count);
    for (int i = key + 1; i <= count; ++i) {
        CopyRgb(state.KeyColors.at(i), state.KeyColors.at(i - 1));
        PositionOf(state, i - 1) = PositionOf(state, i);
        KindOf(state, i - 1) = KindOf(state, i);
    }
    // The two segments around an inner key become one, of the kind of the key
    // before it; the last key's slot keeps the default kind.
    if (key == count && count - 1 >= 1)
        KindOf(state, count - 1) = SegmentKind{};
    state.NextKeyIndex = static_cast<std::int16_t>(count);
    if (state.positioned() && count - 1 >= 2) {
        PositionOf(state, 1) = 1;
        PositionOf(state, count - 1) = kMapEntries;
    }
    EndEditedList(state);
}

std::optional<EntryRange> MovableRange(const PaletteState& state, int key)
{
    const int count = state.keyCount();
    RequireKey(key, count);
    if (!state.positioned() || key == 1 || key == count)
        return std::nullopt;
    const EntryRange range{PositionOf(state, key - 1) + 1, PositionOf(state, key + 1) - 1};
    if (range.lowest > range.highest)
        return std::nullopt;
    return range;
}

bool MoveKey(PaletteState& state, int key, int entry)
{
    const std::optional<EntryRange> range = MovableRange(state, key);
    if (!range || entry < range->lowest || entry > range->highest)
        return false;
    PositionOf(state, key) = static_cast<std::int16_t>(entry);
    return true;
}

bool SetKeyPositions(PaletteState& state, std::span<const int> entries)
{
    if (!state.positioned() || entries.size() != static_cast<std::size_t>(state.keyCount()))
        return false;
    const std::vector<PositionedKey> current = PositionedKeysOf(state);
    std::vector<PositionedKey> moved = current;
    for (std::size_t i = 0; i < moved.size(); ++i)
        moved[i].position = entries[i];
    if (!ArePositionsValid(moved) || moved == current)
        return false;
    SetPositionedKeys(state, moved);
    return true;
}

void SetPositionedKeys(PaletteState& state, std::span<const PositionedKey> keys)
{
    if (!ArePositionsValid(keys))
        throw std::invalid_argument("positioned keys need 1 first, 256 last, strictly increasing");
    int k = 1;
    for (const PositionedKey& key : keys) {
        StoreRgb(state.KeyColors.at(k), Rgb{key.R, key.G, key.B});
        PositionOf(state, k) = static_cast<std::int16_t>(key.position);
        KindOf(state, k) = k < static_cast<int>(keys.size()) ? key.kind : SegmentKind{};
        ++k;
    }
    state.NextKeyIndex = static_cast<std::int16_t>(k);
    state.KeysPositioned = kTrue;
}

void ReverseKeys(PaletteState& state)
{
    const int count = state.keyCount();
    for (int i = 1, j = count; i < j; ++i, --j) {
        const KeyColor first = state.KeyColors.at(i);
        CopyRgb(state.KeyColors.at(j), state.KeyColors.at(i));
        CopyRgb(first, state.KeyColors.at(j));
        std::swap(PositionOf(state, i), PositionOf(state, j));
    }
    // Segment i, from key i to i + 1, becomes the one that key count - i starts.
    std::vector<SegmentKind> kinds;
    for (int i = 1; i < count; ++i)
        kinds.push_back(KindOf(state, i));
    for (int i = 1; i < count; ++i)
        KindOf(state, count - i) = ReversedKind(kinds[static_cast<std::size_t>(i - 1)]);
    if (count >= 1)
        KindOf(state, count) = SegmentKind{};
    if (state.positioned())
        for (int i = 1; i <= count; ++i)
            PositionOf(state, i) = static_cast<std::int16_t>(kMapEntries + 1 - PositionOf(state, i));
}

void SetEvenKeys(PaletteState& state, std::span<const KeyColor> keys)
{
    if (keys.size() < 2 || keys.size() > static_cast<std::size_t>(kMaxKeyColors))
        throw std::invalid_argument("an evenly spaced list needs 2..256 key colours");
    int k = 1;
    for (const KeyColor& key : keys) {
        KindOf(state, k) = SegmentKind{};
        StoreRgb(state.KeyColors.at(k++), Rgb{key.R, key.G, key.B});
    }
    state.NextKeyIndex = static_cast<std::int16_t>(k);
    state.KeysPositioned = kFalse;
}

void MakeEvenlySpaced(PaletteState& state) { state.KeysPositioned = kFalse; }

} // namespace sfumatrix
