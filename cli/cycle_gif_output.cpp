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

namespace {

// Each count of `counts` replaced by the entry the model gives it (the frames
// index a pixel by its count mod 256), row by row: `into` may hold the very
// counts read.
void ToEntries(const colouring::Model& model, const colouring::Counts& counts, fractal::EscapeImage& into)
{
    const colouring::ImageData data
        = NeedsWholePicture(model) ? colouring::ImageData::Measure(model, counts) : colouring::ImageData();
    std::vector<std::uint8_t> entries(static_cast<std::size_t>(counts.width));
    for (int y = 0; y < counts.height; ++y) {
        EntryRow(model, counts, data, y, entries);
        std::copy(entries.begin(), entries.end(), into.counts.begin() + static_cast<std::ptrdiff_t>(y) * counts.width);
    }
}

// The GIF of a picture of entries into the output file.
int WriteEntries(const fractal::EscapeImage& entries, const animation::CycleGifOptions& gif, const std::string& output,
                 const MapTableType& map)
{
    // The frames go out as they are made: a GIF of gigabytes is never held.
    const auto write = [&](int fd) {
        int writeError = 0;
        const auto sink = [&](std::span<const std::uint8_t> piece) {
            writeError = files::WriteAll(fd, {reinterpret_cast<const char*>(piece.data()), piece.size()});
            return writeError == 0;
        };
        const std::string failure = animation::WriteCycleGif(entries, map, gif, sink);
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

} // namespace

int WriteCycleGif(const fractal::IterationRequest& request, const animation::CycleGifOptions& gif,
                  const std::string& output, const MapTableType& map, const colouring::Model& model)
{
    fractal::FastOptions options;
    options.fractions = model.count == colouring::Count::continuous;
    std::optional<fractal::EscapeImage> image = fractal::IterateFast(request, options);
    ToEntries(model, CountsOf(*image), *image);
    return WriteEntries(*image, gif, output, map);
}

int WriteCycleGif(const colouring::Counts& counts, const animation::CycleGifOptions& gif, const std::string& output,
                  const MapTableType& map, const colouring::Model& model)
{
    fractal::EscapeImage entries;
    entries.prepareToWrite({counts.width, counts.height}, false);
    ToEntries(model, counts, entries);
    return WriteEntries(entries, gif, output, map);
}

} // namespace sfumatrix::cli
