#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// The file access the window and the batch tool share: plain POSIX, no Qt.
// Each call returns 0 or the errno value of what went wrong.
namespace sfumatrix::files {

// Reads a descriptor, or the file at path, in chunks of at most chunkSize
// bytes; the sink returns false to stop early (that is not a failure). A
// folder is refused with EISDIR.
int ReadInChunks(int fd, const std::function<bool(std::string_view)>& sink, std::size_t chunkSize = 64 * 1024);
int ReadFileInChunks(const std::string& path, const std::function<bool(std::string_view)>& sink,
                     std::size_t chunkSize = 64 * 1024);

// Writes all the bytes to a descriptor.
int WriteAll(int fd, std::string_view bytes);

// Replaces the file at path in one step: the bytes go to a temporary file in
// the same folder, reach the disk, and the temporary is renamed over path.
// On any failure path keeps what it held and the temporary is removed. A
// replaced file keeps its permissions; a new one gets 0666 less the umask.
int WriteAtomically(const std::string& path, std::string_view bytes);

// The Italian sentence for an errno value, for the user.
std::string ReasonForError(int error);

} // namespace sfumatrix::files
