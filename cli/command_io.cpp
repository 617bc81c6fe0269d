/*
 * Reads a .map file through a MapReader fed chunk by chunk, and sends a command's output to a
 * named file or to standard output. LoadMap streams the file into the reader and warns about each
 * line the reader skips, using the handler from MapNoticeReporter. A failed read or a refused map
 * becomes one reported error and nullopt. Deliver wraps fixed bytes as a writer for DeliverAsMade,
 * which wraps that writer again to learn whether it already reported its own failure, so no
 * failure is reported twice.
 */
#include "command_io.h"

#include "tool_text.h"

#include "commands.h"
#include "diagnostics.h"
#include "file_io.h"

#include "map_line_parser.h"
#include "map_reader.h"

#include <unistd.h>

namespace sfumatrix::cli {

MapLineNoticeHandler MapNoticeReporter(const std::string& path)
{
    // The path is captured by value, so the handler can outlive the caller's string.
    return [path](const MapLineNotice& notice) {
        // Every outcome other than FewerThanThree gets the unreadable-number wording.
        if (notice.outcome == MapLineOutcome::FewerThanThree)
            ReportWarning(path, notice.lineNumber, kFewerThanThreeWarning);
        else
            ReportWarning(path, notice.lineNumber,
                          Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "%1: un numero della riga non si legge, la riga viene saltata."),
                             {CoreText(kUnreadableLineMessage)}));
    };
}

std::optional<MapTableType> LoadMap(const std::string& path)
{
    MapReader reader(MapTableType{}, MapNoticeReporter(path));
    if (auto error = ReadInChunks(path, [&](std::string_view chunk) { return reader.feed(chunk); })) {
        ReportError(path, 0, error->message);
        return std::nullopt;
    }
    // finish comes only after every chunk has been fed; only then is the last line complete.
    const MapReadResult read = reader.finish();
    if (read.failure) {
        ReportError(path, read.failure->lineNumber, read.failure->reason());
        return std::nullopt;
    }
    return read.map;
}

int Deliver(const std::optional<std::string>& file, std::string_view bytes, OutputContent content)
{
    return DeliverAsMade(file, [bytes](int fd) { return files::WriteAll(fd, bytes); }, content);
}

int DeliverAsMade(const std::optional<std::string>& file, const files::ContentWriter& write, OutputContent content)
{
    bool reported = false;
    // Records whether the writer's failure was its own reported one, so the error returned below
    // is not reported a second time.
    const files::ContentWriter noting = [&](int fd) {
        const int error = write(fd);
        reported = error == kContentFailureReported;
        return error;
    };
    // An output named "-" goes to standard output, the same as no output name at all.
    if (file && *file != kStandardInputName) {
        if (auto error = WriteOutputFile(*file, noting)) {
            if (!reported)
                ReportError(*file, 0, error->message);
            return kExitBadInput;
        }
        return kExitSuccess;
    }
    // Only standard output is checked; a named file takes binary bytes even if it is a terminal
    // device.
    if (content == OutputContent::Binary && ::isatty(STDOUT_FILENO)) {
        ReportProblem(Tr(QT_TRANSLATE_NOOP(
            "sfumatrix-map", "lo standard output è un terminale: un'immagine non vi si scrive. Reindirizzalo su un file o "
                             "in un comando, o indica il file con -o.")));
        return kExitBadInput;
    }
    if (auto error = WriteStandardOutput(noting)) {
        if (!reported)
            ReportProblem(error->message);
        return kExitBadInput;
    }
    return kExitSuccess;
}

} // namespace sfumatrix::cli
