#pragma once

#include "cycle_gif.h"
#include "palette_state.h"
#include "view.h"

#include <string>

namespace sfumatrix::cli {

// render --cycle-gif: the view iterated, then the animated GIF of one full
// colour cycle into the output file; the exit status.
int WriteCycleGif(const fractal::IterationRequest& request, const animation::CycleGifOptions& gif,
                  const std::string& output, const MapTableType& map);

} // namespace sfumatrix::cli
