#pragma once

#include "map_reader.h"
#include "palette_state.h"

#include <optional>
#include <string>
#include <string_view>

namespace sfumatrix::cli {

// Reads a .map file as the window loads it, into a map that starts all
// 0 0 0. Warns about the lines the reading gets past; nullopt when the file
// cannot be read or is refused (already reported).
std::optional<MapTableType> LoadMap(const std::string& path);

// Reports the lines of a .map at `path` that the reading gets past, as warnings.
MapLineNoticeHandler MapNoticeReporter(const std::string& path);

// Writes to the file, or to standard output when there is none; returns the
// exit status, having reported any failure.
int Deliver(const std::optional<std::string>& file, std::string_view bytes);

} // namespace sfumatrix::cli
