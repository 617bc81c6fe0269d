#pragma once

// Splitting texts into lines and joining them back with CR LF.

#include <string>
#include <string_view>
#include <vector>

namespace sfumatrix {

// A text file read line by line: lines end with CR LF, LF or CR alone, and a
// last line without a line end counts.
std::vector<std::string> SplitTextLines(std::string_view text);

// Each line followed by CR LF, the last one included.
std::string JoinWithCrLf(const std::vector<std::string>& lines);

} // namespace sfumatrix
