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

// A picture's rows coloured as the model paints them and encoded in order,
// indexed or RGB.
class PngColouring {
public:
    PngColouring(fractal::ImageSize size, const MapTableType& map, const colouring::Model& model)
        : model_(model), indexed_(colouring::Indexable(model)), width_(static_cast<std::size_t>(size.width)),
          palette_(colouring::MapPalette(map, model.table)),
          writer_(indexed_ ? PngRowWriter::Indexed(size, fractal::ColorsByIndex(map, static_cast<int>(model.offset)))
                           : PngRowWriter::Rgb(size)),
          rows_(size.height, indexed_ ? width_ : 3 * width_, *writer_)
    {
    }

    // A table of no map: RGB.
    PngColouring(fractal::ImageSize size, const colouring::Palette& palette, const colouring::Model& model)
        : model_(model), indexed_(false), width_(static_cast<std::size_t>(size.width)), palette_(palette),
          writer_(PngRowWriter::Rgb(size)), rows_(size.height, 3 * width_, *writer_)
    {
    }

    void colourRow(const colouring::Counts& counts, const colouring::ImageData& data, int y)
    {
        std::uint8_t* out = rows_.row(y);
        if (indexed_) {
            EntryRow(model_, counts, data, y, {out, width_});
        } else {
            std::vector<colouring::Rgb> pixels(width_);
            colouring::ColourRow(model_, palette_, counts, data, y, pixels);
            for (const colouring::Rgb pixel : pixels) {
                *out++ = static_cast<std::uint8_t>(pixel >> 16);
                *out++ = static_cast<std::uint8_t>(pixel >> 8);
                *out++ = static_cast<std::uint8_t>(pixel);
            }
        }
        rows_.finished(y);
    }

    // Every row of a whole picture, measured first where the transfer needs
    // it, on threads taking rows in turn; then the PNG.
    PngBytes colourAll(const colouring::Counts& counts)
    {
        const colouring::ImageData data
            = NeedsWholePicture(model_) ? colouring::ImageData::Measure(model_, counts) : colouring::ImageData();
        std::atomic<int> next = 0;
        const auto work = [&] {
            for (int y = next++; y < counts.height; y = next++)
                colourRow(counts, data, y);
        };
        {
            const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
            std::vector<std::jthread> helpers;
            for (unsigned w = 1; w < workers; ++w)
                helpers.emplace_back(work);
            work();
        }
        return finish();
    }

    PngBytes finish()
    {
        rows_.encodeRest();
        return writer_->finish();
    }

private:
    const colouring::Model model_;
    const bool indexed_;
    const std::size_t width_;
    const colouring::Palette palette_;
    const std::unique_ptr<PngRowWriter> writer_;
    OrderedRows rows_;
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

void EntryRow(const colouring::Model& model, const colouring::Counts& counts, const colouring::ImageData& data, int y,
              std::span<std::uint8_t> out)
{
    // The row alone, as an image of one row: an entry depends on nothing of
    // the pixel's place.
    const auto width = static_cast<std::size_t>(counts.width);
    const std::size_t first = static_cast<std::size_t>(y) * width;
    const colouring::Counts row{counts.width, 1, counts.escape.subspan(first, width),
                                counts.fraction.empty() ? std::span<const float>()
                                                        : counts.fraction.subspan(first, width),
                                {}, {}};
    colouring::Model unturned = model;
    unturned.offset = 0.0;
    colouring::IndexRows(unturned, row, data, 0, 1, out);
}

PngBytes RenderPng(const fractal::IterationRequest& request, const MapTableType& map, const colouring::Model& model)
{
    PngColouring png(request.size, map, model);
    fractal::EscapeImage image;
    fractal::FastOptions options;
    options.fractions = model.count == colouring::Count::continuous;
    if (NeedsWholePicture(model)) {
        fractal::IterateFastInto(request, image, options);
        return png.colourAll(CountsOf(image));
    }
    const colouring::ImageData none;
    options.rowDone = [&](int y) { png.colourRow(CountsOf(image), none, y); };
    fractal::IterateFastInto(request, image, options);
    return png.finish();
}

PngBytes ColourPng(const colouring::Counts& counts, const MapTableType& map, const colouring::Model& model)
{
    PngColouring png({counts.width, counts.height}, map, model);
    return png.colourAll(counts);
}

PngBytes ColourPng(const colouring::Counts& counts, const colouring::Palette& palette, const colouring::Model& model)
{
    PngColouring png({counts.width, counts.height}, palette, model);
    return png.colourAll(counts);
}

} // namespace sfumatrix::cli
