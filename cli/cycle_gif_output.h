#pragma once

#include "arguments.h"
#include "escape_image.h"

namespace sfumatrix::cli {

// render --cycle-gif: the animated GIF of one full colour cycle into the
// output file; the exit status.
int WriteCycleGif(const RenderCommand& command, const fractal::EscapeImage& counts, const MapTableType& map);

} // namespace sfumatrix::cli
