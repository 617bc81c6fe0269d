// PNG reading and writing over libpng: the one place that sets libpng up.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <string_view>

// Qt-free and free of the other cores, so that the formats, the pictures and
// the batch tool all link it. libpng reports an error by a longjmp back to
// the setjmp of the call into it; every libpng call is made in this file's
// own plain frames, so no C++ object on the callers' side is jumped over.
namespace sfumatrix::pictures {

// Whether the bytes start with the PNG signature.
bool LooksLikePng(std::string_view bytes);

// A PNG read a row at a time, every colour type and depth as 8-bit RGB:
// 16-bit samples scaled, grey repeated, palettes looked up, alpha and tRNS
// dropped. Only the pixels are read: ancillary chunks are skipped in small
// steps without being kept, and no chunk over 8 MiB is allocated.
class PngReader {
public:
    // The bytes in memory, which must outlive the reader; a picture wider or
    // taller than the bounds is refused from its header.
    PngReader(std::string_view bytes, std::uint32_t mostWidth, std::uint32_t mostHeight);
    // A file from its current position.
    PngReader(std::FILE* file, std::uint32_t mostWidth, std::uint32_t mostHeight);
    ~PngReader();
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    // Reads up to the first pixels; then width() and height() hold.
    bool readHeader();
    std::uint32_t width() const;
    std::uint32_t height() const;
    // Asks for rows of width() * 3 bytes; refused when libpng would give
    // another size. An interlaced picture takes passes() rounds of every row.
    bool startRgbRows();
    int passes() const;
    // The next row, into width() * 3 bytes (in place over the earlier pass's
    // row of an interlaced picture).
    bool readRow(std::uint8_t* row);

    // Each step is false once libpng has refused the picture; then this is
    // its reason (empty where it could not even start).
    const std::string& failure() const;

    struct Png; // libpng's state, known only to png_codec.cpp

private:
    std::unique_ptr<Png> png_;
};

// What a written picture holds and how hard its writer works.
struct PngLayout {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // 8-bit indices into these colours (0x..RRGGBB, at most 256); empty: 8-bit
    // R, G, B bytes per pixel.
    std::span<const std::uint32_t> palette{};
    // Chosen for speed over size: zlib level 1, no row filter, and zlib's
    // run-length strategy for an indexed picture, whose rows are long runs
    // of one index. Otherwise libpng's defaults.
    bool fast = false;
    // What the bytes are expected to take, reserved up front.
    std::size_t expectedBytes = 0;
};

// A PNG written into memory a row at a time, so that rows can be encoded
// while later ones are still being made.
class PngWriter {
public:
    explicit PngWriter(const PngLayout& layout);
    ~PngWriter();
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    // False when libpng could not even start (out of memory).
    bool started() const;
    // The next row from the top; nothing happens once something has failed.
    void writeRow(const std::uint8_t* row);
    // Ends the picture after the last row; false when anything failed.
    bool finish();
    // The whole PNG after finish().
    std::string takeBytes();
    // libpng's reason for failing; empty while nothing has.
    const std::string& failure() const;

    struct Png; // libpng's state, known only to png_codec.cpp

private:
    std::unique_ptr<Png> png_;
};

} // namespace sfumatrix::pictures
