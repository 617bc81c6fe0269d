#include "file_io.h"

#include "files.h"

#include <unistd.h>

namespace sfumatrix::cli {

namespace {

IoError Failure(std::string_view what, int error)
{
    return IoError{std::string(what) + ": " + files::ReasonForError(error)};
}

} // namespace

std::optional<IoError> ReadInChunks(const std::string& path,
                                    const std::function<bool(std::string_view)>& consume)
{
    const int error = path == "-" ? files::ReadInChunks(STDIN_FILENO, consume, kReadChunkSize)
                                  : files::ReadFileInChunks(path, consume, kReadChunkSize);
    if (error != 0)
        return Failure("impossibile leggere il file", error);
    return std::nullopt;
}

std::optional<IoError> WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    if (const int error = files::WriteAtomically(path, bytes))
        return Failure("impossibile scrivere il file", error);
    return std::nullopt;
}

std::optional<IoError> WriteStandardOutput(std::string_view bytes)
{
    if (const int error = files::WriteAll(STDOUT_FILENO, bytes))
        return Failure("impossibile scrivere sullo standard output", error);
    return std::nullopt;
}

} // namespace sfumatrix::cli
