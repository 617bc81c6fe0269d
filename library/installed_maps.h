#pragma once

#include "palette_state.h"

#include <string>
#include <vector>

namespace sfumatrix::library {

// The palettes the program installs (under share/sfumatrix/maps), each made
// by a formula written down beside it: perceptual ramps and cosine palettes
// computed in OKLab, and the classic fire, ice and rainbow. A build step
// writes them as .map files; nothing of another program's is shipped.
struct InstalledMap {
    std::string fileName; // "fuoco.map"
    std::string formula;  // one line that says how it is made
    MapTableType map;
};

std::vector<InstalledMap> InstalledMaps();

} // namespace sfumatrix::library
