#pragma once

// The window's file access: files.h's POSIX calls in Qt's terms, each failure an Italian reason for the user.

#include <QString>

#include <functional>
#include <string>
#include <string_view>

namespace sfumatrix {

// Outcome of a file operation: on failure a short Italian reason for the user.
struct FileOutcome {
    bool ok = true;
    QString reason;
    static FileOutcome success() { return {}; }
    static FileOutcome failure(QString why) { return {false, std::move(why)}; }
};

// The program's file access: streamed reading, atomic writing, the exact-name
// test. Everything here works on real files; tests point it at temporary folders.
namespace FileSystem {

// Reads a regular file in chunks of at most chunkSize bytes; the sink returns
// false to stop early (that is not a failure). A FIFO, device or socket is
// refused without waiting on it.
FileOutcome readInChunks(const QString& path, const std::function<bool(std::string_view)>& sink,
                         std::size_t chunkSize = 64 * 1024);

// Reads a whole small text file (help.txt, FILE.TXT); refuses files above maxBytes.
FileOutcome readSmallFile(const QString& path, std::string& contents,
                          std::size_t maxBytes = 16 * 1024 * 1024);

// Writes bytes to a temporary file in the target's folder and renames it over
// the target only when complete, so an existing file is either replaced whole
// or left untouched. The rules of files::WriteOutputFile: a symbolic link is
// followed, a device or FIFO written in place (one nobody reads is refused),
// a read-only target and a folder refused.
FileOutcome writeAtomically(const QString& path, std::string_view bytes);

// A plain (not hidden) file of exactly this name, case mattering, in folder.
bool plainFileExistsWithExactName(const QString& folder, const QString& name);

// Whether files can be created and replaced in folder by this process.
bool canWriteIn(const QString& folder);

// Creates folder and any missing parents; true when it exists afterwards.
bool makeFolder(const QString& folder);

// Makes folder the current folder of the process.
bool makeCurrentFolder(const QString& folder);

// Italian text for an errno value.
QString reasonForErrno(int error);

} // namespace FileSystem

} // namespace sfumatrix
