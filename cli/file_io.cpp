/*
 * Wraps the files:: reading and writing calls for the command-line tool, which report an int error
 * code, so that callers get an optional IoError instead. Zero means success and gives nullopt. Any
 * other code goes through Failure, which puts the system's reason for that code into the %1 of a
 * translated sentence. A path of "-" is read from standard input.
 */
#include "file_io.h"

#include "files.h"
#include "tool_text.h"

#include <unistd.h>

namespace sfumatrix::cli {

namespace {

// `what` is a sentence with %1 for the system's reason.
IoError Failure(const char* what, int error)
{
    return IoError{Tr(what, {CoreText(files::ReasonForError(error))})};
}

} // namespace

std::optional<IoError> ReadInChunks(const std::string& path,
                                    const std::function<bool(std::string_view)>& consume)
{
    // Only the exact string "-" reads descriptor STDIN_FILENO; any other path, even "./-", is
    // opened as a file. Both calls read kReadChunkSize bytes at a time.
    const int error = path == "-" ? files::ReadInChunks(STDIN_FILENO, consume, kReadChunkSize)
                                  : files::ReadFileInChunks(path, consume, kReadChunkSize);
    if (error != 0)
        return Failure(QT_TRANSLATE_NOOP("sfumatrix-map", "impossibile leggere il file: %1"), error);
    return std::nullopt;
}

IoError WriteFailure(int error)
{
    return Failure(QT_TRANSLATE_NOOP("sfumatrix-map", "impossibile scrivere il file: %1"), error);
}

std::optional<IoError> WriteOutputFile(const std::string& path, std::string_view bytes)
{
    if (const int error = files::WriteOutputFile(path, bytes))
        return WriteFailure(error);
    return std::nullopt;
}

std::optional<IoError> WriteOutputFile(const std::string& path, const files::ContentWriter& write)
{
    if (const int error = files::WriteOutputFile(path, write))
        return WriteFailure(error);
    return std::nullopt;
}

std::optional<IoError> WriteStandardOutput(std::string_view bytes)
{
    // The bytes are wrapped in a ContentWriter so both overloads share one failure message. The
    // lambda holds the view, not a copy, and it is called before this function returns.
    return WriteStandardOutput([bytes](int fd) { return files::WriteAll(fd, bytes); });
}

std::optional<IoError> WriteStandardOutput(const files::ContentWriter& write)
{
    // The writer gets the descriptor and returns 0 on success or an error code otherwise, which is
    // the same convention the files:: calls use.
    if (const int error = write(STDOUT_FILENO))
        return Failure(QT_TRANSLATE_NOOP("sfumatrix-map", "impossibile scrivere sullo standard output: %1"), error);
    return std::nullopt;
}

} // namespace sfumatrix::cli
