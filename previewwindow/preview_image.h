// The preview's colours straight into a QImage: the picture and the PNG export share them.
#pragma once

#include "coloring.h"
#include "colouring.h"
#include "escape_image.h"
#include "palette_state.h"

#include <QImage>

#include <span>

namespace sfumatrix {

// The pixels of a Format_RGB32 image as the colours fractal/ writes.
std::span<fractal::Rgb32> PixelsOf(QImage& image);

// The escape counts coloured with the map as `coloring` says.
QImage ToImage(const fractal::EscapeImage& counts, const MapTableType& map, const fractal::Coloring& coloring);

// The counts as the colouring's core reads them: the escape iterations and
// their fractions, borrowed from `counts`.
colouring::Counts CountsOf(const fractal::EscapeImage& counts);

// Whether `model` is the .map programs' own colouring, plain or smooth, at a
// whole rotation: then it is `coloring`, and painted as the preview always
// painted it.
bool MapsColouring(const colouring::Model& model, fractal::Coloring& coloring);

// The counts coloured as `model` says with `palette` (made for its table),
// on threads; `image` is the counts' per-image data when the transfer needs
// it.
QImage ToImage(const fractal::EscapeImage& counts, const colouring::Model& model, const colouring::Palette& palette,
               const colouring::ImageData& image);

// The per-image data `model` needs of `counts`: measured for the stretched
// and histogram transfers, empty for the others.
colouring::ImageData ImageDataFor(const colouring::Model& model, const fractal::EscapeImage& counts);

} // namespace sfumatrix
