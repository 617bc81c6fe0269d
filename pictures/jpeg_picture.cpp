// The JPEG decoder (libjpeg), bounded in pixels, scans and memory so that a hostile file cannot exhaust them.

#include "picture_file.h"

#include "core_text.h"

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>

namespace sfumatrix::pictures {

namespace {

// A progressive picture may hold any number of scans, each a pass over the
// whole picture; real ones have about ten.
constexpr int kMostScans = 200;

// Decoding the largest picture allowed may take this much: the RGB pixels,
// and for a progressive picture the coefficients of every block, held until
// its last scan; the window's JPEGs come through here too. A smaller bound
// on the pixels scales it down.
constexpr std::int64_t kMostDecodingBytes = std::int64_t{512} << 20;

std::int64_t DecodingAllowance(std::int64_t mostPixels)
{
    return mostPixels >= design::kMostImagePixels ? kMostDecodingBytes
                                                  : kMostDecodingBytes * mostPixels / design::kMostImagePixels;
}

// libjpeg's error manager, extended with the way out: its error callback
// ends in a longjmp, past which nothing with a destructor may live.
struct JpegProblem {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = {};
    bool tooLarge = false;
    bool truncated = false;
    bool tooManyScans = false;
    bool corrupt = false;
    bool tooMuchMemory = false;
};

[[noreturn]] void GiveUp(j_common_ptr common)
{
    auto* problem = reinterpret_cast<JpegProblem*>(common->err);
    problem->tooMuchMemory = common->err->msg_code == JERR_NO_BACKING_STORE;
    (*common->err->format_message)(common, problem->message);
    std::longjmp(problem->jump, 1);
}

// A warning about the data means pixels libjpeg made up (grey past the end of
// the data, a block lost to a bad code): the picture is refused. The others
// (an unknown JFIF revision or Adobe transform, a bad colour profile) leave
// the pixels as the file holds them.
void OnMessage(j_common_ptr common, int level)
{
    if (level >= 0)
        return;
    auto* problem = reinterpret_cast<JpegProblem*>(common->err);
    switch (common->err->msg_code) {
    case JWRN_JPEG_EOF:
        problem->truncated = true;
        GiveUp(common);
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_EXTRANEOUS_DATA:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_BOGUS_PROGRESSION:
        problem->corrupt = true;
        GiveUp(common);
    default:
        return;
    }
}

void OnProgress(j_common_ptr common)
{
    auto* decompress = reinterpret_cast<j_decompress_ptr>(common);
    if (decompress->input_scan_number > kMostScans) {
        reinterpret_cast<JpegProblem*>(common->err)->tooManyScans = true;
        std::longjmp(reinterpret_cast<JpegProblem*>(common->err)->jump, 1);
    }
}

// Adobe's CMYK pictures store the inks inverted (255: no ink).
std::uint8_t FromInks(unsigned c, unsigned k, bool inverted)
{
    if (!inverted) {
        c = 255 - c;
        k = 255 - k;
    }
    return static_cast<std::uint8_t>((2 * c * k + 255) / 510);
}

// The bytes libjpeg holds for the coefficients of a picture read in several
// scans: two a coefficient, 64 a block, every block of every component.
std::int64_t CoefficientBytes(jpeg_decompress_struct& decompress)
{
    if (!jpeg_has_multiple_scans(&decompress))
        return 0;
    std::int64_t bytes = 0;
    for (int c = 0; c < decompress.num_components; ++c) {
        const jpeg_component_info& component = decompress.comp_info[c];
        const auto roundUp = [](std::int64_t n, std::int64_t step) { return (n + step - 1) / step * step; };
        bytes += roundUp(component.width_in_blocks, component.h_samp_factor)
            * roundUp(component.height_in_blocks, component.v_samp_factor) * DCTSIZE2
            * static_cast<std::int64_t>(sizeof(JCOEF));
    }
    return bytes;
}

// Fills `image` from the file; false when libjpeg refuses it or it is too
// large (problem says which). The caller owns every C++ object.
bool DecodeJpeg(std::FILE* file, std::int64_t mostPixels, design::RgbImage& image, JpegProblem& problem)
{
    jpeg_decompress_struct decompress;
    jpeg_progress_mgr progress{};
    decompress.err = jpeg_std_error(&problem.manager);
    problem.manager.error_exit = GiveUp;
    problem.manager.emit_message = OnMessage;
    jpeg_create_decompress(&decompress);
    if (setjmp(problem.jump)) {
        jpeg_destroy_decompress(&decompress);
        return false;
    }
    progress.progress_monitor = OnProgress;
    decompress.progress = &progress;
    jpeg_stdio_src(&decompress, file);
    jpeg_read_header(&decompress, TRUE);
    image.width = static_cast<int>(decompress.image_width);
    image.height = static_cast<int>(decompress.image_height);
    if (static_cast<std::int64_t>(decompress.image_width) * decompress.image_height > mostPixels) {
        problem.tooLarge = true;
        jpeg_destroy_decompress(&decompress);
        return false;
    }
    const std::int64_t pixelBytes = static_cast<std::int64_t>(decompress.image_width) * decompress.image_height * 3;
    const std::int64_t allowance = DecodingAllowance(mostPixels);
    if (pixelBytes + CoefficientBytes(decompress) > allowance) {
        problem.tooMuchMemory = true;
        jpeg_destroy_decompress(&decompress);
        return false;
    }
    // libjpeg's own buffers get what the pixels leave; past it libjpeg would
    // want a file to spill into, which it refuses.
    decompress.mem->max_memory_to_use = std::max(1L, static_cast<long>(allowance - pixelBytes)); // 0: no bound
    const bool cmyk = decompress.jpeg_color_space == JCS_CMYK || decompress.jpeg_color_space == JCS_YCCK;
    decompress.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&decompress);
    const std::size_t width = decompress.output_width;
    const std::size_t components = static_cast<std::size_t>(decompress.output_components);
    if (width != decompress.image_width || decompress.output_height != decompress.image_height
        || components != (cmyk ? 4u : 3u))
        ERREXIT(&decompress, JERR_CONVERSION_NOTIMPL);
    image.pixels.assign(width * decompress.output_height * 3, 0);
    JSAMPARRAY inks = cmyk ? (*decompress.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&decompress),
                                                             JPOOL_IMAGE, static_cast<JDIMENSION>(width * 4), 1)
                           : nullptr;
    while (decompress.output_scanline < decompress.output_height) {
        std::uint8_t* row = image.pixels.data() + width * 3 * decompress.output_scanline;
        JSAMPROW target = cmyk ? inks[0] : row;
        jpeg_read_scanlines(&decompress, &target, 1);
        if (cmyk)
            for (std::size_t x = 0; x < width; ++x)
                for (std::size_t c = 0; c < 3; ++c)
                    row[3 * x + c] = FromInks(inks[0][4 * x + c], inks[0][4 * x + 3], decompress.saw_Adobe_marker);
    }
    // What follows the last row (the end marker) is not needed.
    jpeg_destroy_decompress(&decompress);
    return true;
}

} // namespace

namespace {

const i18n::CorePattern kJpegTruncated{
    "sfumatrix-map",
    QT_TRANSLATE_NOOP("sfumatrix-map", "l'immagine JPEG è incompleta: il file finisce prima della fine dei dati.")};
const i18n::CorePattern kJpegTooManyScans{
    "sfumatrix-map",
    QT_TRANSLATE_NOOP("sfumatrix-map", "l'immagine JPEG ha più di %1 passate progressive e non si legge.")};
const i18n::CorePattern kJpegMemory{
    "sfumatrix-map",
    QT_TRANSLATE_NOOP("sfumatrix-map", "l'immagine JPEG chiede più di %1 MiB di memoria per essere decodificata.")};
const i18n::CorePattern kJpegDamaged{
    "sfumatrix-map",
    QT_TRANSLATE_NOOP("sfumatrix-map", "l'immagine JPEG è danneggiata o incompleta e non si legge (libjpeg: %1)."),
    {1}};

} // namespace

PictureReading ReadJpegPicture(std::FILE* file, std::int64_t mostPixels)
{
    design::RgbImage image;
    JpegProblem problem;
    if (DecodeJpeg(file, mostPixels, image, problem))
        return {std::move(image), {}};
    if (problem.tooLarge)
        return PictureReading::Refusal(TooManyPixels(image.width, image.height, mostPixels));
    if (problem.truncated)
        return PictureReading::Refusal(kJpegTruncated({}));
    if (problem.tooMuchMemory)
        return PictureReading::Refusal(kJpegMemory({std::to_string(DecodingAllowance(mostPixels) >> 20)}));
    if (problem.tooManyScans)
        return PictureReading::Refusal(kJpegTooManyScans({std::to_string(kMostScans)}));
    return PictureReading::Refusal(kJpegDamaged({problem.message}));
}

} // namespace sfumatrix::pictures
