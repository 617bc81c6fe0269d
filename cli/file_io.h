#pragma once

// The tool's reading and writing of files and standard streams, a failure being an Italian reason to report.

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

// Writes `bytes` to the output file at `path` by the rules of every save
// (files::WriteOutputFile): a regular file is replaced in one step through a
// temporary file in its folder, and keeps what it held on any failure; a
// symbolic link is followed; a FIFO or device is written in place; a
// read-only file and a folder are refused. An existing file keeps its
// permissions; a new one gets the usual ones (0666 less the umask).
std::optional<IoError> WriteOutputFile(const std::string& path, std::string_view bytes);

// The failure to write a file, for an errno value (or a files:: reason).
IoError WriteFailure(int error);

// The same with the content written into the file as it is made (see
// files::WriteAtomically).
std::optional<IoError> WriteOutputFile(const std::string& path, const files::ContentWriter& write);

// Writes all the bytes to standard output.
std::optional<IoError> WriteStandardOutput(std::string_view bytes);
std::optional<IoError> WriteStandardOutput(const files::ContentWriter& write);

} // namespace sfumatrix::cli
