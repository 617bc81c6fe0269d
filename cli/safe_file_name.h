#pragma once

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace sfumatrix::cli {

// The file name (without extension) a gradient's name becomes: '/', '\' and
// control characters turn into '_', leading dots and blanks and trailing
// blanks fall, and the name is cut to at most kMaxStemBytes bytes without
// splitting a UTF-8 character. A name left empty becomes "gradiente N",
// `number` being the gradient's place in its file from 1.
inline constexpr std::size_t kMaxStemBytes = 200;
std::string SafeFileStem(std::string_view name, std::size_t number);

// folder/stem.extension, or with " (2)", " (3)"... before the extension when
// that name is already an entry of the folder (a dangling link included) or
// is in `taken`; the path returned goes into `taken`.
std::filesystem::path UnusedPath(const std::filesystem::path& folder, const std::string& stem,
                                 std::string_view extension, std::set<std::string>& taken);

} // namespace sfumatrix::cli
