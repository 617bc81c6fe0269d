#pragma once

#include "core_text.h"
#include "palette_state.h"

#include <string>
#include <string_view>
#include <vector>

namespace sfumatrix {

// The texts that List1 shows: the key list (always first) and the map
// listing that a generation or a load appends below it.

inline constexpr std::string_view kKeyListTitle = QT_TRANSLATE_NOOP("palette", " Elenco RGB dei colori selezionati");
inline constexpr std::string_view kGeneratedMapTitle
    = QT_TRANSLATE_NOOP("palette", " Sequenza in formato *.map dei colori selezionati");
inline constexpr std::string_view kLoadedMapTitle
    = QT_TRANSLATE_NOOP("palette", " Sequenza in formato *.map dei colori del file");

// Hexadecimal code of a key colour: blue, green, red; 0 is written "00",
// any other component as its upper-case hex digits without leading zeros.
std::string KeyColorHexCode(const KeyColor& key);

// "1.Colore: 0080FF - Rosso=255 Verde=128 Blu=0"
std::string KeyListLine(int number, const KeyColor& key);

// The empty line, the title, the empty line, then one line per key colour;
// in a positioned list each key line ends with its entry, " - Voce=129".
std::vector<std::string> KeyListLines(const PaletteState& state);

// Entry number, then ".  " below 10, ". " below 100, "." from 100 on, then
// "R G B": the channel values always begin in the fifth character.
std::string MapListingLine(int entry, const MapEntry& value);

// Lines a generation appends below the key list.
std::vector<std::string> GeneratedMapListing(const MapTableType& map);

// Lines a load appends below the key list; path as the open dialog gave it.
std::vector<std::string> LoadedMapListing(const MapTableType& map, std::string_view path);

} // namespace sfumatrix
