#include "cycle_gif_output.h"

#include "command_io.h"
#include "commands.h"
#include "diagnostics.h"
#include "file_io.h"
#include "render_png.h"
#include "tool_text.h"

#include "cycle_gif.h"
#include "fast_iteration.h"
#include "files.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sfumatrix::cli {

int WriteCycleGif(const fractal::IterationRequest& request, const animation::CycleGifOptions& gif,
                  const std::string& output, const MapTableType& map, const colouring::Model& model)
{
    fractal::FastOptions options;
    options.fractions = model.count == colouring::Count::continuous;
    std::optional<fractal::EscapeImage> counts = fractal::IterateFast(request, options);
    // The frames index each pixel by its count mod 256: each count becomes
    // the entry the model gives it, row by row in place.
    const colouring::ImageData data
        = NeedsWholePicture(model) ? colouring::ImageData::Measure(model, CountsOf(*counts)) : colouring::ImageData();
    std::vector<std::uint8_t> entries(static_cast<std::size_t>(counts->size.width));
    for (int y = 0; y < counts->size.height; ++y) {
        EntryRow(model, *counts, data, y, entries);
        std::copy(entries.begin(), entries.end(),
                  counts->counts.begin() + static_cast<std::ptrdiff_t>(y) * counts->size.width);
    }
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
