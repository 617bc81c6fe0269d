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

// Replaces the file at path in one step: the bytes go to an anonymous file
// (O_TMPFILE) in the same folder, reach the disk, and only then get a name:
// path itself when it is new, or a temporary name renamed over path at once.
// A process killed at any moment leaves path old or new and nothing beside
// it. Where the file system has no anonymous files, the bytes go to a named
// temporary file instead, renamed over path when complete (a kill there can
// leave that temporary behind). On any failure path keeps what it held and no
// temporary is left. A replaced file keeps its permissions; a new one gets
// 0666 less the umask.
int WriteAtomically(const std::string& path, std::string_view bytes);

// Writes a file's content into a descriptor as it is made: 0 or errno.
using ContentWriter = std::function<int(int fd)>;

// WriteAtomically with the content written by `write`, which may run twice
// (on a file system that refuses the anonymous file's name, once more into
// a named temporary file) and must write the same bytes each time.
int WriteAtomically(const std::string& path, const ContentWriter& write);

// Opens an anonymous file for writing in folder: a descriptor, or -errno.
using AnonymousFileOpener = int (*)(const std::string& folder);

// The real opener, O_TMPFILE.
int OpenAnonymousFile(const std::string& folder);

// WriteAtomically with the anonymous file opened by `open`: tests use it to
// take the named fallback on a file system that does have O_TMPFILE.
int WriteAtomically(const std::string& path, std::string_view bytes, AnonymousFileOpener open);
int WriteAtomically(const std::string& path, const ContentWriter& write, AnonymousFileOpener open);

// The errors of O_TMPFILE that mean the file system (or the kernel) has no
// anonymous files, so a named temporary file has to do.
bool AnonymousFilesUnsupported(int error);

// The Italian sentence for an errno value, for the user.
std::string ReasonForError(int error);

} // namespace sfumatrix::files
