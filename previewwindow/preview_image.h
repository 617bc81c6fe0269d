// The preview's colours straight into a QImage: the picture and the PNG export share them.
#pragma once

#include "coloring.h"
#include "escape_image.h"
#include "palette_state.h"

#include <QImage>

#include <span>

namespace sfumatrix {

// The pixels of a Format_RGB32 image as the colours fractal/ writes.
std::span<fractal::Rgb32> PixelsOf(QImage& image);

// The escape counts coloured with the map as `coloring` says.
QImage ToImage(const fractal::EscapeImage& counts, const MapTableType& map, const fractal::Coloring& coloring);

} // namespace sfumatrix
