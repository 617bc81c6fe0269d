#pragma once

#include "named_gradient.h"
#include "positioned_keys.h"

#include <span>
#include "palette_state.h"

#include <string>
#include <string_view>

namespace sfumatrix::formats {

// GIMP palette files (.gpl):
//   GIMP Palette
//   Name: tramonto
//   Columns: 16
//   #
//   255 128 0<TAB>Voce 1
//
// Reading: the first line is "GIMP Palette"; "Name:" and "Columns:" lines
// may follow before the first colour; lines starting with '#' and blank
// lines are skipped anywhere. Every other line is a colour: red, green and
// blue, 0..255, separated by spaces or tabs, then optionally a name. The
// colours are taken in order: 256 of them are the map; 2 to 255 become
// evenly spaced key colours (NamedGradient::evenKeys, the map their
// generation); more than 256 are sampled as an image wider than 256 columns
// is (SampledItem). Anything else is refused, naming the line. The one
// gradient is named by the "Name:" line (blanks trimmed), else unnamed.
GradientsResult ReadGimpPalette(std::string_view bytes);

// Whether the bytes start with "GIMP Palette".
bool LooksLikeGimpPalette(std::string_view bytes);

// The 256 entries as a GIMP palette named `name`, 16 columns, one colour per
// line ("R G B<TAB>Voce K"), LF line ends.
std::string GimpPaletteText(const MapTableType& map, std::string_view name);

// The same in the shape every format's writer has (the keys are not needed).
std::string GimpPaletteFileText(const MapTableType& map, std::span<const PositionedKey> keys,
                                std::string_view name);

} // namespace sfumatrix::formats
