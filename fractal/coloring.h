#pragma once

// Escape counts painted with a map as fractal programs apply one: plain or
// smooth, at any rotation of the map.

#include "escape_image.h"
#include "palette_state.h"

#include <array>
#include <cstdint>
#include <span>

namespace sfumatrix::fractal {

// A pixel as 0xFFRRGGBB (what QImage::Format_RGB32 holds).
using Rgb32 = std::uint32_t;

struct Coloring {
    bool smooth = false;
    // Rotation of the map, as colour cycling turns it: index i shows entry
    // ((i + offset) mod 256) + 1. Taken modulo 256.
    int offset = 0;
    friend bool operator==(const Coloring&, const Coloring&) = default;
};

// from + (to - from) * weight / 256 in every channel, rounded, for weights
// 0..256: weight 0 gives `from` and 256 gives `to` exactly. Red and blue
// travel together in one word, as their products cannot reach each other.
Rgb32 BlendColors(Rgb32 from, Rgb32 to, std::uint32_t weight);

// The 256 colours by index, rotated by `offset`; components above 255 count
// as 255, as everywhere a map colour is painted.
std::array<Rgb32, kMapEntries> ColorsByIndex(const MapTableType& map, int offset);

// Colours escape counts as fractal programs apply a map: a point escaped at
// iteration n takes index n mod 256, a point inside index 0. Smooth colouring
// blends index n with index n + 1 by the point's fraction, in steps of
// 1/256. `out` holds one pixel per count. Only a lookup per pixel: no
// iterating.
void ColorImage(const EscapeImage& image, const MapTableType& map, const Coloring& coloring, std::span<Rgb32> out);

// One row of ColorImage, from the colours ColorsByIndex gives: for colouring
// a row on the thread that iterated it. `out` holds the row's pixels.
void ColorRow(const EscapeImage& image, int row, const std::array<Rgb32, kMapEntries>& colors, bool smooth,
              std::span<Rgb32> out);

// The plain colouring as palette indices: n mod 256 for a point escaped at
// n, 0 inside, into ColorsByIndex's colours. Such a picture has at most 256
// colours. `out` holds the row's pixels.
void IndexRow(const EscapeImage& image, int row, std::span<std::uint8_t> out);

} // namespace sfumatrix::fractal
