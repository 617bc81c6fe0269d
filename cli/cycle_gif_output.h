#pragma once

#include "colouring.h"
#include "cycle_gif.h"
#include "palette_state.h"
#include "view.h"

#include <string>

namespace sfumatrix::cli {

// render --cycle-gif: the view iterated, then the animated GIF of one full
// colour cycle into the output file; the exit status. The model must be
// indexable: each pixel keeps the entry it takes at offset 0, and the frames
// turn the map from gif.startOffset on.
int WriteCycleGif(const fractal::IterationRequest& request, const animation::CycleGifOptions& gif,
                  const std::string& output, const MapTableType& map, const colouring::Model& model);

// The same from counts already made.
int WriteCycleGif(const colouring::Counts& counts, const animation::CycleGifOptions& gif, const std::string& output,
                  const MapTableType& map, const colouring::Model& model);

} // namespace sfumatrix::cli
