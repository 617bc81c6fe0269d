#include "png_strip.h"

#include "core_text.h"

#include "eight_bit.h"
#include "even_sampling.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace sfumatrix::formats {

namespace {

// Pictures wider or taller than this are refused before any row is decoded,
// so a forged header cannot make the reader allocate gigabytes for one row.
constexpr png_uint_32 kMaxWidth = 1u << 20;
constexpr png_uint_32 kMaxHeight = 1u << 24;

// libpng reports errors by longjmp to the setjmp of the reading function.
// Nothing with a destructor may live in the frames it jumps over, so the
// readers below keep their C++ objects in the caller and only fill plain
// buffers between setjmp and the end.
[[noreturn]] void OnPngError(png_structp png, png_const_charp)
{
    std::longjmp(png_jmpbuf(png), 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

struct MemoryInput {
    const unsigned char* data;
    std::size_t size;
    std::size_t at;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count)
{
    auto* input = static_cast<MemoryInput*>(png_get_io_ptr(png));
    if (count > input->size - input->at)
        png_error(png, "truncated");
    std::memcpy(out, input->data + input->at, count);
    input->at += count;
}

struct PngRead {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    bool tooLarge = false;
};

// Decodes the picture's middle row into `middle` (3 bytes per pixel), using
// `scratch` for the rows before it. Both are resized through the callback,
// which the C frames never see. Returns false when libpng refuses the data.
bool DecodeMiddleRow(MemoryInput& input, PngRead& read, std::vector<unsigned char>& middle,
                     std::vector<unsigned char>& scratch)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
    // Mutated inputs rarely keep their checksums right; check what lies past them.
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#endif
    png_set_user_limits(png, kMaxWidth, kMaxHeight);
    png_set_chunk_malloc_max(png, 8u << 20);
    // Only the pixels are read. Every ancillary chunk but tRNS is skipped in
    // small steps without being kept: libpng only warns of one longer than
    // the limit above, and would allocate a text or sPLT chunk whole first.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_read_fn(png, &input, ReadFromMemory);
    png_read_info(png, info);

    read.width = png_get_image_width(png, info);
    read.height = png_get_image_height(png, info);
    const int colourType = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);

    if (colourType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (colourType == PNG_COLOR_TYPE_GRAY && depth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (depth == 16)
        png_set_scale_16(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    // Transparency is not part of a colour map: drop alpha channels and the
    // tRNS chunk alike.
    png_set_strip_alpha(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);

    const png_size_t rowBytes = png_get_rowbytes(png, info);
    if (rowBytes != static_cast<png_size_t>(read.width) * 3) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    middle.assign(rowBytes, 0);
    scratch.assign(rowBytes, 0);
    const png_uint_32 middleRow = read.height / 2;
    // An interlaced picture spreads each row over several passes: every row
    // is read in each pass, the middle one always into the same buffer.
    const png_uint_32 rowsPerPass = passes > 1 ? read.height : middleRow + 1;
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < rowsPerPass; ++y)
            png_read_row(png, y == middleRow ? middle.data() : scratch.data(), nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

struct MemoryOutput {
    std::string* bytes;
};

void WriteToMemory(png_structp png, png_bytep data, png_size_t count)
{
    static_cast<MemoryOutput*>(png_get_io_ptr(png))->bytes->append(reinterpret_cast<const char*>(data), count);
}

void FlushMemory(png_structp) {}

bool EncodeStrip(const std::vector<unsigned char>& row, int height, std::string& bytes)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    MemoryOutput output{&bytes};
    png_set_write_fn(png, &output, WriteToMemory, FlushMemory);
    png_set_IHDR(png, info, kMapEntries, static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, row.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::string PngStrip(const MapTableType& map, int height)
{
    if (height < 1 || height > kMaxStripHeight)
        throw std::invalid_argument("PNG strip height outside 1.." + std::to_string(kMaxStripHeight));
    std::vector<unsigned char> row;
    row.reserve(kMapEntries * 3);
    for (int entry = 1; entry <= kMapEntries; ++entry)
        for (std::int16_t c : {map(entry).R, map(entry).G, map(entry).B})
            row.push_back(EightBit(c));
    std::string bytes;
    if (!EncodeStrip(row, height, bytes))
        throw std::runtime_error("libpng could not encode the strip");
    return bytes;
}

namespace {
constexpr std::size_t kSignatureSize = 8;
}

bool LooksLikePngStrip(std::string_view bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    return bytes.size() >= kSignatureSize && png_sig_cmp(data, 0, kSignatureSize) == 0;
}

GradientsResult ReadPngStrip(std::string_view bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!LooksLikePngStrip(bytes))
        return GradientsResult::Refusal(0, QT_TRANSLATE_NOOP("formats", "Il file non è un'immagine PNG."));

    MemoryInput input{data, bytes.size(), 0};
    PngRead read;
    std::vector<unsigned char> middle;
    std::vector<unsigned char> scratch;
    if (!DecodeMiddleRow(input, read, middle, scratch))
        return GradientsResult::Refusal(
            0,
            QT_TRANSLATE_NOOP("formats", "L'immagine PNG è danneggiata, incompleta o troppo grande (al massimo 1048576 "
                                         "colonne e 16777216 righe) e non si legge."));

    NamedGradient strip;
    for (int entry = 1; entry <= kMapEntries; ++entry) {
        const std::size_t column = static_cast<std::size_t>(SampledItem(entry, read.width));
        const unsigned char* pixel = middle.data() + column * 3;
        strip.map(entry) = MapEntry{pixel[0], pixel[1], pixel[2]};
    }
    GradientsResult result;
    result.gradients.push_back(std::move(strip));
    return result;
}

} // namespace sfumatrix::formats
