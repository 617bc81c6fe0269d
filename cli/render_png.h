#pragma once

#include "colouring.h"
#include "escape_image.h"
#include "palette_state.h"
#include "png_image.h"
#include "view.h"

#include <cstdint>
#include <span>

namespace sfumatrix::cli {

// The PNG of a fractal coloured with a map, as `render` writes it. When the
// colouring is per pixel, each iterating thread colours the rows it
// finished, and whichever thread holds the next rows in order encodes them,
// so colouring and encoding overlap the iteration; the stretched and
// histogram transfers measure the whole picture first, then the rows are
// coloured on threads and encoded. A picture of map entries
// (colouring::Indexable) is written indexed, the palette being the map
// rotated by the offset; any other as RGB.
PngBytes RenderPng(const fractal::IterationRequest& request, const MapTableType& map, const colouring::Model& model);

// The PNG of counts already made (every row ready), coloured on threads.
PngBytes ColourPng(const colouring::Counts& counts, const MapTableType& map, const colouring::Model& model);
// The same with KF's table of a .kfr's own key colours (colouring::KeysPalette),
// for a model of that table: always RGB.
PngBytes ColourPng(const colouring::Counts& counts, const colouring::Palette& palette, const colouring::Model& model);

// An escape image's counts as the colouring reads them.
colouring::Counts CountsOf(const fractal::EscapeImage& image);

// Whether the model's transfer needs the whole picture measured before any
// pixel is coloured.
bool NeedsWholePicture(const colouring::Model& model);

// For an indexable model, the map entry (0..255) each pixel of row y is
// painted with before the offset's rotation: the palette rotated by the
// offset then shows the model's colours. `data` is measured over `counts`
// where NeedsWholePicture; `out` holds the row.
void EntryRow(const colouring::Model& model, const colouring::Counts& counts, const colouring::ImageData& data, int y,
              std::span<std::uint8_t> out);

} // namespace sfumatrix::cli
