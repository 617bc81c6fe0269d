#include "cycle_gif_output.h"

#include "command_io.h"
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

int WriteCycleGif(const fractal::IterationRequest& request, const animation::CycleGifOptions& gif,
                  const std::string& output, const MapTableType& map)
{
    const std::optional<fractal::EscapeImage> counts = fractal::IterateFast(request);
    // The frames go out as they are made: a GIF of gigabytes is never held.
    const auto write = [&](int fd) {
        int writeError = 0;
        const auto sink = [&](std::span<const std::uint8_t> piece) {
            writeError = files::WriteAll(fd, {reinterpret_cast<const char*>(piece.data()), piece.size()});
            return writeError == 0;
        };
        const std::string failure = animation::WriteCycleGif(*counts, map, gif, sink);
        if (writeError != 0)
            return writeError;
        if (failure.empty())
            return 0;
        ReportError(output, 0,
                    Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "il GIF animato non si può comporre: %1"),
                       {CoreText(failure)}));
        return kContentFailureReported;
    };
    return DeliverAsMade(output, write, OutputContent::Binary);
}

} // namespace sfumatrix::cli
