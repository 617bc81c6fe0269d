#pragma once

// The map as a PNG strip of 256 columns, and a map read back from the middle row of any PNG picture.

#include "named_gradient.h"
#include "palette_state.h"

#include <string>
#include <string_view>

namespace sfumatrix::formats {

inline constexpr int kDefaultStripHeight = 32;
inline constexpr int kMaxStripHeight = 4096;

// The map as a PNG picture, 8-bit RGB, 256 columns by `height` rows
// (1..kMaxStripHeight): entry k fills column k - 1 from top to bottom.
std::string PngStrip(const MapTableType& map, int height = kDefaultStripHeight);

// Reads the middle row of a PNG picture (row height / 2 counted from 0, so
// the lower of the two middle rows of an even height) into a map. A picture
// 256 pixels wide gives entry k from column k - 1, so a strip written by
// PngStrip comes back exactly; any other width is sampled at 256 evenly
// spaced columns (SampledItem: the first, the last, and the nearest to each
// step in between). Every PNG colour type and depth is read as 8-bit RGB
// (16-bit samples are scaled, grey is repeated, palettes are looked up);
// transparency is ignored. Only the rows up to the middle one are decoded.
// The one unnamed gradient of the picture (tolerance 0), or the refusal.
GradientsResult ReadPngStrip(std::string_view bytes);

// Whether the bytes start with the PNG signature.
bool LooksLikePngStrip(std::string_view bytes);

} // namespace sfumatrix::formats
