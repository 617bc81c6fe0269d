#pragma once

#include "palette_state.h"

#include <functional>
#include <string>
#include <vector>

namespace sfumatrix::library {

// The palettes the program installs (under share/sfumatrix/maps), each made
// by a formula written down beside it: perceptual ramps and cosine palettes
// computed in OKLab, and the classic fire, ice and rainbow. A build step
// (sfumatrix-make-maps) writes them as .map files; nothing of another
// program's is shipped. help.txt writes every formula down.
struct InstalledMap {
    std::string fileName; // "fuoco.map"
    std::string formula;  // one line that says how it is made
    MapTableType map;
    // Made for colouring by n mod 256: t runs over [0, 1) so that entry 256
    // is one step before entry 1 and the cycle has no seam.
    bool cyclic = false;
};

std::vector<InstalledMap> InstalledMaps();

// Where the maps sit below an install prefix, and below the build folder.
inline constexpr const char* kInstalledMapsSubfolder = "share/sfumatrix/maps";

// Where the program looks for the installed maps, given the folder it runs
// from, first to last: PROGRAM/share/sfumatrix/maps (a self-contained
// install, the programs in the prefix itself), PROGRAM/../share/... (the
// build folder: programs in build/app and build/cli, maps in build/share),
// PROGRAM/../../share/... (the system layout: programs in /usr/lib/sfumatrix,
// maps in /usr/share/sfumatrix/maps), and /usr/share/sfumatrix/maps.
// Lexically normalised; no file is looked at.
std::vector<std::string> InstalledMapsCandidates(const std::string& programFolder);

// The first candidate that `isFolder` accepts (by default: that is a
// folder); "" when none is.
std::string InstalledMapsFolder(const std::string& programFolder,
                                const std::function<bool(const std::string&)>& isFolder = {});

} // namespace sfumatrix::library
