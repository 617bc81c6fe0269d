#pragma once

// How the tool names files and reports errors and warnings on standard error, in one form for every command.

#include <cstdint>
#include <string>
#include <string_view>

namespace sfumatrix::cli {

// How a file is named in messages: its path, or "(standard input)" for "-".
std::string DisplayName(std::string_view path);

// "sfumatrix-map: FILE:LINE: text" on standard error; lineNumber 0 leaves
// the line out.
void ReportError(std::string_view path, std::int64_t lineNumber, std::string_view text);

// The same with "avviso: " before the text: something the reading got past.
void ReportWarning(std::string_view path, std::int64_t lineNumber, std::string_view text);

// "sfumatrix-map: text" on standard error.
void ReportProblem(std::string_view text);

} // namespace sfumatrix::cli
