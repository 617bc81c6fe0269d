#include "png_row_writer.h"

#include "tool_text.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <string>

namespace sfumatrix::cli {

struct PngRowWriter::Png {
    png_structp write = nullptr;
    png_infop info = nullptr;
    std::string bytes;
    std::string failure;

    ~Png() { png_destroy_write_struct(&write, &info); }

    static void Append(png_structp png, png_bytep data, png_size_t length)
    {
        static_cast<Png*>(png_get_io_ptr(png))->bytes.append(reinterpret_cast<const char*>(data), length);
    }
    static void Flush(png_structp) {}
    static void Fail(png_structp png, png_const_charp message)
    {
        static_cast<Png*>(png_get_error_ptr(png))->failure = message;
        png_longjmp(png, 1);
    }
    static void Warn(png_structp, png_const_charp) {}
};

PngRowWriter::PngRowWriter() : png_(std::make_unique<Png>()) {}
PngRowWriter::~PngRowWriter() = default;

namespace {

// libpng reports a failure by jumping back to the setjmp of the function
// that called it; each step below has its own, and keeps no C++ object
// alive across a libpng call.
bool Start(png_structp write, png_infop info, fractal::ImageSize size, std::span<const fractal::Rgb32> palette)
{
    if (setjmp(png_jmpbuf(write)))
        return false;
    const bool indexed = !palette.empty();
    png_set_IHDR(write, info, static_cast<png_uint_32>(size.width), static_cast<png_uint_32>(size.height), 8,
                 indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (indexed) {
        png_color colors[256];
        for (std::size_t i = 0; i < palette.size(); ++i)
            colors[i] = {static_cast<png_byte>(palette[i] >> 16), static_cast<png_byte>(palette[i] >> 8),
                         static_cast<png_byte>(palette[i])};
        png_set_PLTE(write, info, colors, static_cast<int>(palette.size()));
        png_set_compression_strategy(write, Z_RLE);
    }
    png_set_compression_level(write, 1);
    png_set_filter(write, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_buffer_size(write, 64 * 1024);
    png_write_info(write, info);
    return true;
}

bool WriteRow(png_structp write, const std::uint8_t* row)
{
    if (setjmp(png_jmpbuf(write)))
        return false;
    png_write_row(write, row);
    return true;
}

bool End(png_structp write, png_infop info)
{
    if (setjmp(png_jmpbuf(write)))
        return false;
    png_write_end(write, info);
    return true;
}

} // namespace

std::unique_ptr<PngRowWriter> PngRowWriter::Indexed(fractal::ImageSize size, std::span<const fractal::Rgb32> palette)
{
    std::unique_ptr<PngRowWriter> writer(new PngRowWriter());
    Png& png = *writer->png_;
    png.write = png_create_write_struct(PNG_LIBPNG_VER_STRING, &png, Png::Fail, Png::Warn);
    png.info = png.write != nullptr ? png_create_info_struct(png.write) : nullptr;
    if (png.info == nullptr) {
        png.failure = QT_TRANSLATE_NOOP("sfumatrix-map", "memoria insufficiente"); // libpng's own reasons are English
        return writer;
    }
    // An indexed picture of this kind compresses to about a tenth of a byte a pixel.
    png.bytes.reserve(static_cast<std::size_t>(size.pixels()) / (palette.empty() ? 2 : 8) + 1024);
    png_set_write_fn(png.write, &png, Png::Append, Png::Flush);
    Start(png.write, png.info, size, palette);
    return writer;
}

std::unique_ptr<PngRowWriter> PngRowWriter::Rgb(fractal::ImageSize size) { return Indexed(size, {}); }

void PngRowWriter::writeRow(const std::uint8_t* row)
{
    if (png_->failure.empty() && png_->info != nullptr)
        WriteRow(png_->write, row);
}

PngBytes PngRowWriter::finish()
{
    if (png_->failure.empty() && png_->info != nullptr)
        End(png_->write, png_->info);
    PngBytes result;
    if (png_->failure.empty())
        result.bytes = std::move(png_->bytes);
    else
        result.failure = png_->failure;
    return result;
}

} // namespace sfumatrix::cli
