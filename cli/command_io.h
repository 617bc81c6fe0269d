#pragma once

// A command's .map input, read as the window reads it, and its output to a file or standard output.

#include "files.h"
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

// What an output holds: a terminal takes text, not a picture's bytes.
enum class OutputContent { Text, Binary };

// Writes to the file, or to standard output when there is none or it is "-";
// returns the exit status, having reported any failure. Binary bytes are
// refused when standard output is a terminal.
int Deliver(const std::optional<std::string>& file, std::string_view bytes,
            OutputContent content = OutputContent::Text);

// What a content writer returns when it has reported its own failure.
inline constexpr int kContentFailureReported = -1;

// Deliver with the content written as it is made, so that it is never held
// whole. `write` returns 0, an errno value, or kContentFailureReported.
int DeliverAsMade(const std::optional<std::string>& file, const files::ContentWriter& write, OutputContent content);

} // namespace sfumatrix::cli
