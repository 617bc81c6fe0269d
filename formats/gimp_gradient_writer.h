#pragma once

#include "positioned_keys.h"

#include <span>
#include <string>
#include <string_view>

namespace sfumatrix::formats {

// A GIMP gradient named `name` with one segment for each pair of
// consecutive keys: the segment from the key at entry p to the next at entry
// q runs from (p - 1) / 255 to (q - 1) / 255, its ends the two key colours
// (components above 255 written as 1), fully opaque. A default segment is
// linear RGB with its middle half-way; another kind keeps its blend, its
// colour model (HSV either way round) and its midpoint. GIMP has no OKLab:
// an OKLab segment is written as the fewest linear RGB pieces, broken at
// entries, whose reading by GIMP's rules gives each of its entries back.
// Positions are written with every digit a double needs, so a reading
// samples each key's entry exactly on its segment's end. Needs a valid
// positioned list (ArePositionsValid); throws std::invalid_argument otherwise.
std::string GimpGradientText(std::span<const PositionedKey> keys, std::string_view name);

} // namespace sfumatrix::formats
