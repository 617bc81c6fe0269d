#pragma once

// Kovesi's sine ramp ("Good colour maps: how to design them", 2015): a test
// picture of the map itself rather than a fractal. A ramp across the entries
// with a sine wave added whose amplitude grows from nothing at the bottom
// row to its full value at the top, so that flat spots and false bands of a
// map show where the wave fades into them.

#include "escape_image.h"

#include <cstdint>
#include <functional>

namespace sfumatrix::fractal {

inline constexpr double kSineRampAmplitude = 12.5; // in entries, out of 256
inline constexpr double kSineRampWavelength = 8.0; // in pixels
inline constexpr double kSineRampPower = 2.0;      // of the amplitude's growth with height

// The ramp's value at pixel (x, y), in entries 0..255: A + (255 - 2A) x / (W - 1)
// + A t^p sin(2 pi x / lambda), where t = (H - 1 - y) / (H - 1) runs from 0 at
// the bottom row to 1 at the top (a single column or row counts as 0).
double SineRampValue(int x, int y, ImageSize size);

// The pixel as an escape count: the value rounded half away from zero, plus
// 256, so that the count's entry (count mod 256, plus one) is the value's
// and no pixel reads as inside.
std::uint32_t SineRampCount(int x, int y, ImageSize size);

// The whole picture into `image` (fractions 0 where it keeps them), handing
// each finished row to `rowDone` when given.
void FillSineRamp(EscapeImage& image, ImageSize size, bool withFractions,
                  const std::function<void(int row)>& rowDone = nullptr);

} // namespace sfumatrix::fractal
