#pragma once

#include "palette_state.h"

#include <string>

namespace sfumatrix {

// The .map file as the program writes it: 256 lines " R G B" + CR LF, entry 1
// first, plain ASCII, nothing else. All 0 0 0 gives 2048 bytes.
std::string MapFileText(const MapTableType& map);

} // namespace sfumatrix
