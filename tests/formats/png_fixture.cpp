/*
 * Encodes a PngPicture into PNG bytes in memory with libpng, for the PNG reader's tests. Each row
 * is packed by PackedRow from the picture's sample callback, and the palette is built from
 * paletteRgb triples. libpng then writes the whole image with no transforms into a std::string
 * through the Append callback. A libpng error longjmps back to EncodePng, which frees the structs
 * and throws.
 */
#include "png_fixture.h"

#include <png.h>

#include <stdexcept>

namespace sfumatrix::test {

namespace {

int ChannelsOf(int colourType)
{
    // Samples per pixel; any colour type not listed here (such as RGB with alpha) counts as 4.
    switch (colourType) {
    case PNG_COLOR_TYPE_GRAY:
    case PNG_COLOR_TYPE_PALETTE:
        return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        return 2;
    case PNG_COLOR_TYPE_RGB:
        return 3;
    default:
        return 4;
    }
}

void Append(png_structp png, png_bytep data, png_size_t size)
{
    // libpng's io pointer is the std::string that EncodePng registers, so each chunk of output is
    // appended to it.
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

// Packs one row of samples as PNG stores it: big-endian 16-bit samples, or
// several samples of fewer than 8 bits in a byte, the leftmost highest.
std::vector<png_byte> PackedRow(const PngPicture& picture, std::uint32_t y)
{
    const int channels = ChannelsOf(picture.colourType);
    // Bytes per row, rounded up: width 5, grey, 1-bit gives (5 + 7) / 8 = 1 byte, zeroed so that
    // sub-byte samples can be ORed in.
    std::vector<png_byte> row((picture.width * channels * picture.bitDepth + 7) / 8, 0);
    std::size_t bit = 0;
    for (std::uint32_t x = 0; x < picture.width; ++x) {
        for (int c = 0; c < channels; ++c, bit += picture.bitDepth) {
            const std::uint16_t v = picture.sample(x, y, c);
            if (picture.bitDepth == 16) {
                row[bit / 8] = static_cast<png_byte>(v >> 8);
                row[bit / 8 + 1] = static_cast<png_byte>(v & 0xFF);
            } else if (picture.bitDepth == 8) {
                row[bit / 8] = static_cast<png_byte>(v);
            } else {
                // Counts from the byte's left: at depth 2 a sample at bit offset 4 shifts by 8 - 2
                // - 4 = 2.
                const int shift = 8 - picture.bitDepth - static_cast<int>(bit % 8);
                row[bit / 8] |= static_cast<png_byte>(v << shift);
            }
        }
    }
    return row;
}

} // namespace

std::string EncodePng(const PngPicture& picture)
{
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // rows owns the packed bytes and rowPointers only points into them, so rows must outlive
    // png_write_png.
    std::vector<std::vector<png_byte>> rows;
    for (std::uint32_t y = 0; y < picture.height; ++y)
        rows.push_back(PackedRow(picture, y));
    std::vector<png_bytep> rowPointers;
    for (auto& row : rows)
        rowPointers.push_back(row.data());
    std::vector<png_color> palette;
    // The i + 2 bound drops a trailing one or two bytes that do not make a whole colour.
    for (std::size_t i = 0; i + 2 < picture.paletteRgb.size(); i += 3)
        palette.push_back({picture.paletteRgb[i], picture.paletteRgb[i + 1], picture.paletteRgb[i + 2]});

    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng refused the test picture");
    }
    png_set_write_fn(png, &bytes, Append, nullptr);
    // The reader's own limits are under test: libpng's must not come first.
    png_set_user_limits(png, 0x7fffffffu, 0x7fffffffu);
    png_set_IHDR(png, info, picture.width, picture.height, picture.bitDepth, picture.colourType,
                 picture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (picture.colourType == PNG_COLOR_TYPE_PALETTE)
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    png_set_rows(png, info, rowPointers.data());
    // The identity transform writes the packed rows exactly as given.
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

} // namespace sfumatrix::test
