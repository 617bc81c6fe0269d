#include "cycle_gif_output.h"

#include "commands.h"
#include "diagnostics.h"
#include "file_io.h"
#include "tool_text.h"

#include "cycle_gif.h"
#include "fast_iteration.h"
#include "files.h"

#include <cerrno>
#include <optional>
#include <span>
#include <string>

namespace sfumatrix::cli {

int WriteCycleGif(const RenderCommand& command, const MapTableType& map)
{
    const std::optional<fractal::EscapeImage> counts = fractal::IterateFast(command.request);
    // The frames go to the file as they are made: a GIF of gigabytes is never held.
    std::string failure;
    int writeError = 0;
    const auto write = [&](int fd) {
        writeError = 0;
        const auto sink = [&](std::span<const std::uint8_t> piece) {
            writeError = files::WriteAll(fd, {reinterpret_cast<const char*>(piece.data()), piece.size()});
            return writeError == 0;
        };
        failure = animation::WriteCycleGif(*counts, map, *command.cycleGif, sink);
        if (writeError != 0)
            return writeError;
        return failure.empty() ? 0 : ECANCELED;
    };
    const std::optional<IoError> error = WriteFileAtomically(command.output, write);
    if (!error)
        return kExitSuccess;
    if (!failure.empty() && writeError == 0)
        ReportError(command.output, 0,
                    Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "il GIF animato non si può comporre: %1"),
                       {CoreText(failure)}));
    else
        ReportError(command.output, 0, error->message);
    return kExitBadInput;
}

} // namespace sfumatrix::cli
