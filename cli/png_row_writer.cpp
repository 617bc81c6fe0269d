#include "png_row_writer.h"

#include "png_codec.h"
#include "tool_text.h"

namespace sfumatrix::cli {

struct PngRowWriter::Png {
    explicit Png(const pictures::PngLayout& layout) : writer(layout) {}
    pictures::PngWriter writer;
};

PngRowWriter::PngRowWriter() = default;
PngRowWriter::~PngRowWriter() = default;

std::unique_ptr<PngRowWriter> PngRowWriter::Indexed(fractal::ImageSize size, std::span<const fractal::Rgb32> palette)
{
    std::unique_ptr<PngRowWriter> writer(new PngRowWriter());
    // An indexed picture of this kind compresses to about a tenth of a byte a pixel.
    writer->png_ = std::make_unique<Png>(pictures::PngLayout{
        .width = static_cast<std::uint32_t>(size.width),
        .height = static_cast<std::uint32_t>(size.height),
        .palette = palette,
        .fast = true,
        .expectedBytes = static_cast<std::size_t>(size.pixels()) / (palette.empty() ? 2 : 8) + 1024,
    });
    return writer;
}

std::unique_ptr<PngRowWriter> PngRowWriter::Rgb(fractal::ImageSize size) { return Indexed(size, {}); }

void PngRowWriter::writeRow(const std::uint8_t* row) { png_->writer.writeRow(row); }

PngBytes PngRowWriter::finish()
{
    pictures::PngWriter& writer = png_->writer;
    PngBytes result;
    if (!writer.started())
        result.failure = QT_TRANSLATE_NOOP("sfumatrix-map", "memoria insufficiente"); // libpng's own reasons are English
    else if (writer.finish())
        result.bytes = writer.takeBytes();
    else
        result.failure = writer.failure();
    return result;
}

} // namespace sfumatrix::cli
