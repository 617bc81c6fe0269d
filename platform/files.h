#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// The file access the window and the batch tool share: plain POSIX, no Qt.
// Each call returns 0 or the errno value of what went wrong.
namespace sfumatrix::files {

// Failures that are no errno value, for ReasonForError.
// A file its user may not write: no write permission bit at all, or the
// kernel refuses the write (root included, a file marked read-only is kept).
inline constexpr int kReadOnlyFile = 0x10000;
// A FIFO, device or socket where only a regular file will do.
inline constexpr int kNotRegularFile = 0x10001;

// Which files a reading accepts: any that opens, a pipe given by name
// included (the batch tool's inputs, as cat reads them), or only regular
// files, opened without waiting for a FIFO's writer and refused otherwise
// with kNotRegularFile (the window, the library's walks).
enum class Accepted { AnyFile, RegularOnly };

// Opens path for reading as `accepted` says: a descriptor, or -errno.
int OpenForReading(const std::string& path, Accepted accepted);

// Reads a descriptor, or the file at path, in chunks of at most chunkSize
// bytes; the sink returns false to stop early (that is not a failure). A
// folder is refused with EISDIR.
int ReadInChunks(int fd, const std::function<bool(std::string_view)>& sink, std::size_t chunkSize = 64 * 1024);
int ReadFileInChunks(const std::string& path, const std::function<bool(std::string_view)>& sink,
                     std::size_t chunkSize = 64 * 1024, Accepted accepted = Accepted::AnyFile);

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

// What a write does with a FIFO no process reads yet: wait for a reader, as
// the shell's `>` does, or refuse at once with ENXIO (a window must not hang).
enum class FifoWithoutReader { Wait, Refuse };

// Writes an output file by the rules every save of both programs follows:
// - a symbolic link is followed, and the file it names (made when missing) is
//   replaced with WriteAtomically in that file's own folder;
// - a FIFO, device or socket is opened and written in place, nothing renamed;
// - a regular file its user may not write is refused with kReadOnlyFile;
// - a folder is refused with EISDIR;
// - anything else (a regular file, a new name) goes through WriteAtomically.
int WriteOutputFile(const std::string& path, std::string_view bytes,
                    FifoWithoutReader fifo = FifoWithoutReader::Wait);
// The same, with the content written by `write` as it is made (see above).
int WriteOutputFile(const std::string& path, const ContentWriter& write,
                    FifoWithoutReader fifo = FifoWithoutReader::Wait);

// Where WriteOutputFile writes for path: the links followed, the last name
// standing on no link (an existing file or a new name). 0 or errno (ELOOP).
int FollowLinks(const std::string& path, std::string& resolved);

// Writes bytes to a new file in folder under the first name `nextName` gives
// (called again for each name that is taken) that no entry of the folder
// holds, a dangling link included. The name is taken by link(2), which never
// replaces: another process taking names in the same folder at the same
// moment cannot write over the file, nor it over theirs. As in
// WriteAtomically the bytes reach the disk first, through an anonymous file
// (or, without one, a named temporary file); a new file gets 0666 less the
// umask. `taken` is the path written; 0 or errno.
int WriteUnderFreeName(const std::string& folder, std::string_view bytes,
                       const std::function<std::string()>& nextName, std::string& taken);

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
