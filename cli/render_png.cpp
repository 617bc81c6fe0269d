#include "render_png.h"

#include "coloring.h"
#include "fast_iteration.h"
#include "png_row_writer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace sfumatrix::cli {

namespace {

// Rows finished in any order, encoded in order: after each row, the thread
// that finished it encodes the rows ready from the next one on, unless
// another thread is encoding already (that one, or a later call, takes them).
class OrderedRows {
public:
    OrderedRows(int height, std::size_t rowBytes, PngRowWriter& writer)
        : rowBytes_(rowBytes), height_(height), bytes_(new std::uint8_t[rowBytes * static_cast<std::size_t>(height)]),
          ready_(new std::atomic<bool>[static_cast<std::size_t>(height)]()), writer_(writer)
    {
    }

    std::uint8_t* row(int y) { return bytes_.get() + rowBytes_ * static_cast<std::size_t>(y); }

    void finished(int y)
    {
        ready_[static_cast<std::size_t>(y)].store(true, std::memory_order_release);
        std::unique_lock lock(encoding_, std::try_to_lock);
        if (lock.owns_lock())
            encodeReady();
    }

    // After the iteration: every row is ready.
    void encodeRest()
    {
        std::lock_guard lock(encoding_);
        encodeReady();
    }

private:
    void encodeReady()
    {
        while (next_ < height_ && ready_[static_cast<std::size_t>(next_)].load(std::memory_order_acquire))
            writer_.writeRow(row(next_++));
    }

    const std::size_t rowBytes_;
    const int height_;
    std::unique_ptr<std::uint8_t[]> bytes_; // left unset: every row is written before it is read
    std::unique_ptr<std::atomic<bool>[]> ready_;
    PngRowWriter& writer_;
    std::mutex encoding_;
    int next_ = 0; // under encoding_
};

} // namespace

colouring::Counts CountsOf(const fractal::EscapeImage& image)
{
    return {image.size.width, image.size.height, image.counts, image.fractions, {}, {}};
}

bool NeedsWholePicture(const colouring::Model& model)
{
    return model.transfer == colouring::Transfer::stretched || model.transfer == colouring::Transfer::histogram;
}

void EntryRow(const colouring::Model& model, const fractal::EscapeImage& image, const colouring::ImageData& data, int y,
              std::span<std::uint8_t> out)
{
    // The row alone, as an image of one row: an entry depends on nothing of
    // the pixel's place.
    const auto width = static_cast<std::size_t>(image.size.width);
    const std::size_t first = static_cast<std::size_t>(y) * width;
    const colouring::Counts all = CountsOf(image);
    const colouring::Counts row{image.size.width, 1, all.escape.subspan(first, width),
                                all.fraction.empty() ? std::span<const float>() : all.fraction.subspan(first, width),
                                {}, {}};
    colouring::Model unturned = model;
    unturned.offset = 0.0;
    colouring::IndexRows(unturned, row, data, 0, 1, out);
}

PngBytes RenderPng(const fractal::IterationRequest& request, const MapTableType& map, const colouring::Model& model)
{
    const bool indexed = colouring::Indexable(model);
    const std::array<fractal::Rgb32, kMapEntries> colors
        = fractal::ColorsByIndex(map, indexed ? static_cast<int>(model.offset) : 0);
    const colouring::Palette palette = colouring::MapPalette(map, model.table);
    const auto width = static_cast<std::size_t>(request.size.width);
    const std::unique_ptr<PngRowWriter> writer
        = indexed ? PngRowWriter::Indexed(request.size, colors) : PngRowWriter::Rgb(request.size);
    OrderedRows rows(request.size.height, indexed ? width : 3 * width, *writer);

    fractal::EscapeImage image;
    colouring::ImageData data;
    const auto colourRow = [&](int y) {
        std::uint8_t* out = rows.row(y);
        if (indexed) {
            EntryRow(model, image, data, y, {out, width});
        } else {
            std::vector<colouring::Rgb> pixels(width);
            colouring::ColourRow(model, palette, CountsOf(image), data, y, pixels);
            for (const colouring::Rgb pixel : pixels) {
                *out++ = static_cast<std::uint8_t>(pixel >> 16);
                *out++ = static_cast<std::uint8_t>(pixel >> 8);
                *out++ = static_cast<std::uint8_t>(pixel);
            }
        }
        rows.finished(y);
    };
    fractal::FastOptions options;
    options.fractions = model.count == colouring::Count::continuous;
    const bool wholePicture = NeedsWholePicture(model);
    if (!wholePicture)
        options.rowDone = colourRow;
    fractal::IterateFastInto(request, image, options);
    if (wholePicture) {
        // Measured over every pixel, then coloured on threads taking rows in
        // turn, each encoding what is ready in order as before.
        data = colouring::ImageData::Measure(model, CountsOf(image));
        std::atomic<int> next = 0;
        const auto work = [&] {
            for (int y = next++; y < request.size.height; y = next++)
                colourRow(y);
        };
        const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
        std::vector<std::jthread> helpers;
        for (unsigned w = 1; w < workers; ++w)
            helpers.emplace_back(work);
        work();
    }
    rows.encodeRest();
    return writer->finish();
}

} // namespace sfumatrix::cli
