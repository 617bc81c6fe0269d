#pragma once

#include "coloring.h"
#include "png_image.h"
#include "view.h"

namespace sfumatrix::cli {

// The PNG of a fractal coloured with a map, as `render` writes it. Each
// iterating thread colours the rows it finished, and whichever thread holds
// the next rows in order encodes them, so colouring and encoding overlap the
// iteration. Without smooth colouring the picture has at most 256 colours and
// is written indexed, the palette being the map rotated by the offset (with
// ColorImage's very colours); smooth colouring is written as RGB.
PngBytes RenderPng(const fractal::IterationRequest& request, const MapTableType& map,
                   const fractal::Coloring& coloring);

} // namespace sfumatrix::cli
