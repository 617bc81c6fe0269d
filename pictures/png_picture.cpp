#include "picture_file.h"

#include "core_text.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace sfumatrix::pictures {

namespace {

// What libpng said when it gave up, kept in a plain buffer: its error
// callback ends in a longjmp, past which nothing with a destructor may live.
struct PngProblem {
    char message[200] = {};
    bool tooLarge = false;
};

[[noreturn]] void OnPngError(png_structp png, png_const_charp message)
{
    auto* problem = static_cast<PngProblem*>(png_get_error_ptr(png));
    std::strncpy(problem->message, message != nullptr ? message : "", sizeof problem->message - 1);
    std::longjmp(png_jmpbuf(png), 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// Fills `image` from the file; false when libpng refuses it or it is too
// large (problem says which). The caller owns every C++ object.
bool DecodePng(std::FILE* file, std::int64_t mostPixels, design::RgbImage& image, PngProblem& problem)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &problem, OnPngError, OnPngWarning);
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
    // The size is judged below by its pixel count, not by libpng's limits per side.
    png_set_user_limits(png, 0x7FFFFFFF, 0x7FFFFFFF);
    png_set_chunk_malloc_max(png, 8u << 20);
    // Only the pixels are read. Every ancillary chunk but tRNS is skipped in
    // small steps without being kept: libpng only warns of one longer than
    // the limit above, and would allocate a text or sPLT chunk whole first.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_init_io(png, file);
    png_read_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (static_cast<std::int64_t>(width) * height > mostPixels) {
        image.width = static_cast<int>(width);
        image.height = static_cast<int>(height);
        problem.tooLarge = true;
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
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
    png_set_strip_alpha(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    if (png_get_rowbytes(png, info) != rowBytes)
        png_error(png, "unexpected row size");

    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.assign(rowBytes * height, 0);
    // An interlaced picture fills each row over several passes, in place.
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y)
            png_read_row(png, image.pixels.data() + rowBytes * y, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

} // namespace

namespace {

const i18n::CorePattern kPngDamaged{
    "sfumatrix-map",
    QT_TRANSLATE_NOOP("sfumatrix-map", "l'immagine PNG è danneggiata o incompleta e non si legge (libpng: %1)."),
    {1}};

} // namespace

PictureReading ReadPngPicture(std::FILE* file, std::int64_t mostPixels)
{
    design::RgbImage image;
    PngProblem problem;
    if (DecodePng(file, mostPixels, image, problem))
        return {std::move(image), {}};
    if (problem.tooLarge)
        return PictureReading::Refusal(TooManyPixels(image.width, image.height, mostPixels));
    return PictureReading::Refusal(kPngDamaged({problem.message}));
}

} // namespace sfumatrix::pictures
