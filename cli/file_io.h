#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "files.h"

namespace sfumatrix::cli {

// Why a file could not be read or written, in Italian, without the file's name.
struct IoError {
    std::string message;
};

// Size of the chunks files are read in: memory use does not grow with the file.
inline constexpr std::size_t kReadChunkSize = 64 * 1024;

// Reads a file ("-": standard input) a chunk at a time and hands each chunk
// to `consume`, which returns false to stop early. A folder is refused.
std::optional<IoError> ReadInChunks(const std::string& path,
                                    const std::function<bool(std::string_view)>& consume);

// Replaces the file at `path` with `bytes` in one step: the bytes go to a
// temporary file in the same folder, reach the disk, and the temporary file
// is then renamed over `path`. On any failure `path` keeps what it held and
// the temporary file is removed. An existing file keeps its permissions; a
// new one gets the usual ones (0666 less the umask). See files::WriteAtomically.
std::optional<IoError> WriteFileAtomically(const std::string& path, std::string_view bytes);

// The same with the content written into the file as it is made (see
// files::WriteAtomically).
std::optional<IoError> WriteFileAtomically(const std::string& path, const files::ContentWriter& write);

// Writes all the bytes to standard output.
std::optional<IoError> WriteStandardOutput(std::string_view bytes);

} // namespace sfumatrix::cli
