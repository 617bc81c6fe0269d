#pragma once

#include "arguments.h"
#include "palette_state.h"

namespace sfumatrix::cli {

// render --cycle-gif: the view iterated, then the animated GIF of one full
// colour cycle into the output file; the exit status.
int WriteCycleGif(const RenderCommand& command, const MapTableType& map);

} // namespace sfumatrix::cli
