#include "cycle_gif_output.h"

#include "command_io.h"
#include "commands.h"
#include "diagnostics.h"
#include "file_io.h"
#include "tool_text.h"

#include "cycle_gif.h"
#include "fast_iteration.h"

#include <optional>

namespace sfumatrix::cli {

int WriteCycleGif(const RenderCommand& command, const MapTableType& map)
{
    const std::optional<fractal::EscapeImage> counts = fractal::IterateFast(command.request);
    const animation::GifBytes gif = animation::EncodeCycleGif(*counts, map, *command.cycleGif);
    if (!gif.failure.empty()) {
        ReportError(command.output, 0,
                    Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "il GIF animato non si può comporre: %1"),
                       {CoreText(gif.failure)}));
        return kExitBadInput;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(gif.bytes.data()), gif.bytes.size());
    return Deliver(command.output, bytes, OutputContent::Binary);
}

} // namespace sfumatrix::cli
