#include "render_png.h"

#include "fast_iteration.h"
#include "png_row_writer.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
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

PngBytes RenderPng(const fractal::IterationRequest& request, const MapTableType& map,
                   const fractal::Coloring& coloring)
{
    const std::array<fractal::Rgb32, kMapEntries> colors = fractal::ColorsByIndex(map, coloring.offset);
    const auto width = static_cast<std::size_t>(request.size.width);
    const bool indexed = !coloring.smooth;
    const std::unique_ptr<PngRowWriter> writer
        = indexed ? PngRowWriter::Indexed(request.size, colors) : PngRowWriter::Rgb(request.size);
    OrderedRows rows(request.size.height, indexed ? width : 3 * width, *writer);

    fractal::EscapeImage image;
    fractal::FastOptions options;
    options.fractions = coloring.smooth;
    options.rowDone = [&](int y) {
        std::uint8_t* out = rows.row(y);
        if (indexed) {
            fractal::IndexRow(image, y, {out, width});
        } else {
            std::vector<fractal::Rgb32> pixels(width);
            fractal::ColorRow(image, y, colors, true, pixels);
            for (const fractal::Rgb32 pixel : pixels) {
                *out++ = static_cast<std::uint8_t>(pixel >> 16);
                *out++ = static_cast<std::uint8_t>(pixel >> 8);
                *out++ = static_cast<std::uint8_t>(pixel);
            }
        }
        rows.finished(y);
    };
    fractal::IterateFastInto(request, image, options);
    rows.encodeRest();
    return writer->finish();
}

} // namespace sfumatrix::cli
