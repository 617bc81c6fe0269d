#pragma once

#include "coloring.h"
#include "png_image.h"
#include "view.h"

#include <cstdint>
#include <memory>
#include <span>

namespace sfumatrix::cli {

// Writes a PNG into memory a row at a time, with the pictures' PNG codec, so
// that rows can be encoded while later ones are still being iterated. The
// settings are chosen for speed: zlib level 1, no row filter; an indexed
// picture also takes zlib's run-length strategy, as its rows are long runs
// of one index.
class PngRowWriter {
public:
    // 8-bit indices into `palette` (0xFFRRGGBB; at most 256 colours).
    static std::unique_ptr<PngRowWriter> Indexed(fractal::ImageSize size, std::span<const fractal::Rgb32> palette);
    // 8-bit R, G, B bytes per pixel.
    static std::unique_ptr<PngRowWriter> Rgb(fractal::ImageSize size);
    ~PngRowWriter();
    PngRowWriter(const PngRowWriter&) = delete;
    PngRowWriter& operator=(const PngRowWriter&) = delete;

    // The next row from the top; nothing happens once something has failed.
    void writeRow(const std::uint8_t* row);
    // The whole PNG after the last row, or libpng's reason for failing.
    PngBytes finish();

private:
    PngRowWriter();
    struct Png;
    std::unique_ptr<Png> png_;
};

} // namespace sfumatrix::cli
