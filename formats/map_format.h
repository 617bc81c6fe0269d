#pragma once

#include "named_gradient.h"
#include "positioned_keys.h"

#include <span>
#include <string>
#include <string_view>

namespace sfumatrix::formats {

// Sfumatrix's own .map files, as a format among the others. A .map has no
// mark of its own, so it is known by its extension only.

// The file read as the load reads it (short lines become black entries,
// numbers that do not read are skipped): one unnamed gradient, tolerance 0.
GradientsResult ReadMapFormat(std::string_view bytes);

// Whether the load reads the text whole: every line a colour, none skipped or
// short. A map always reads, so only a whole reading outweighs another
// format's mark.
bool ReadsAsWholeMap(std::string_view bytes);

// The 256 lines of the map (MapFileText); the keys and the name are not needed.
std::string MapFormatText(const MapTableType& map, std::span<const PositionedKey> keys, std::string_view name);

} // namespace sfumatrix::formats
