#pragma once

// A map as it looks to someone with a colour vision deficiency, or in grey, for
// the analysis window and sfumatrix-map simulate.

#include "palette_state.h"

#include <array>

namespace sfumatrix::analysis {

enum class ColourVision { Normal, Greyscale, Protanopia, Deuteranopia, Tritanopia };

// A 3x3 matrix on linear sRGB, row by row.
using Matrix3 = std::array<std::array<double, 3>, 3>;

// The matrix of Machado, Oliveira and Fernandes (2009) for a deficiency at
// `severity` (clamped to 0..1, not a number taken as 0): their published
// matrices at 0.0, 0.1 ... 1.0, interpolated linearly between the two
// neighbours. The identity for Normal and Greyscale.
Matrix3 SimulationMatrix(ColourVision view, double severity);

// One colour as seen: components above 255 count as 255 (below 0 as 0); the
// matrix applied in linear sRGB, each channel clamped to 0..1 there, encoded
// and rounded to the nearest 8-bit value, halves up. Greyscale gives the grey
// of the same OKLab L instead.
MapEntry SimulateEntry(const MapEntry& entry, ColourVision view, double severity);

// severity in [0, 1]; 1 = the full deficiency; ignored for Normal and Greyscale.
MapTableType SimulateMap(const MapTableType& map, ColourVision view, double severity);

} // namespace sfumatrix::analysis
