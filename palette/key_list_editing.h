#pragma once

#include "palette_state.h"
#include "positioned_keys.h"

#include <optional>
#include <span>

namespace sfumatrix {

// The edits of the key list, for evenly spaced and positioned lists alike.
// The windows pick the colour and repaint; the rules live here.
//
// Only R, G and B move between slots when keys shift: the Rising word stays
// in its slot, and a slot past the last key keeps what it held. In a
// positioned list the positions move with their keys, and every edit leaves
// the first key at entry 1, the last at 256 and the positions increasing; a
// list that falls below two keys is evenly spaced again.
//
// Each segment's kind (KeyKinds) moves with the key that starts it: a key
// inserted inside a segment splits it into two of its kind, a new first or
// last key opens a default segment, removing an inner key leaves the merged
// segment the kind of the key before it, and the last key keeps the default
// kind. Reversing mirrors each kind (ReversedKind). Replacing the list with
// evenly spaced keys gives every segment the default kind.

struct Rgb {
    std::int16_t R = 0;
    std::int16_t G = 0;
    std::int16_t B = 0;
};

// Why a new key cannot go where it was asked.
struct InsertRefusal {
    enum class Reason {
        TableFull, // 256 key colours already
        NoRoom,    // positioned neighbours on adjacent entries
    } reason;
    int lowerEntry = 0; // NoRoom: the entries with no free entry between them
    int upperEntry = 0;
};

// Whether a key can be inserted before key `before` (1..count + 1; count + 1
// appends), checked before the colour is asked for.
std::optional<InsertRefusal> CheckInsertKey(const PaletteState& state, int before);

// Appends a key. Positioned: the new key takes entry 256 and the former last
// key moves half way between its predecessor and 256.
void AppendKey(PaletteState& state, Rgb color);

// Inserts a key before key `before` (1..count + 1), shifting the rest up.
// Positioned: half way between its neighbours; before the first key it takes
// entry 1 and the former first key moves half way to its successor.
void InsertKey(PaletteState& state, int before, Rgb color);

// Replaces the colour of a key; its position stays.
void ModifyKey(PaletteState& state, int key, Rgb color);

// Removes the last key (its slot keeps its values); a positioned list moves
// the new last key to 256.
void DeleteLastKey(PaletteState& state);

// Removes key `key` (1..count), shifting the rest down; a positioned list
// moves a new first key to 1 and a new last key to 256.
void DeleteKey(PaletteState& state, int key);

// The entries key `key` of a positioned list can move to: strictly between
// its neighbours. Nothing for the first and the last key, which stay at 1
// and 256, and for an evenly spaced list.
struct EntryRange {
    int lowest = 0;
    int highest = 0;
};
std::optional<EntryRange> MovableRange(const PaletteState& state, int key);

// Moves a key of a positioned list to another entry within MovableRange;
// returns false, changing nothing, when the entry is outside it.
bool MoveKey(PaletteState& state, int key, int entry);

// Puts every key of a positioned list at the given entry (one per key, in
// order); returns false, changing nothing, when the list is evenly spaced,
// the count differs, the entries are not valid positions or are the ones
// the keys already have.
bool SetKeyPositions(PaletteState& state, std::span<const int> entries);

// Replaces the key list with 2..256 evenly spaced keys (their R, G and B).
void SetEvenKeys(PaletteState& state, std::span<const KeyColor> keys);

// Replaces the key list with these positioned keys (valid positions, 2..256)
// and the kinds they carry (the last key's is not kept).
void SetPositionedKeys(PaletteState& state, std::span<const PositionedKey> keys);

// Reverses the order of the keys; in a positioned list entry p becomes 257 - p.
void ReverseKeys(PaletteState& state);

// Forgets the positions: the keys stay, the generation spaces them evenly.
void MakeEvenlySpaced(PaletteState& state);

} // namespace sfumatrix
