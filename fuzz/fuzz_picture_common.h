#pragma once

// Checks the picture decoding fuzz targets share.

#include "image_palette.h"
#include "picture_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace sfumatrix::fuzzing {

// Small enough that every input decodes quickly; the refusal of larger
// pictures is the same code whatever the bound.
inline constexpr std::int64_t kMostFuzzedPixels = 1 << 20;

[[noreturn]] inline void PictureFail(const char* target, const char* what)
{
    std::fprintf(stderr, "%s: %s\n", target, what);
    std::abort();
}

using PictureDecoder = pictures::PictureReading (*)(std::FILE*, std::int64_t);

inline void CheckPictureDecoding(const char* target, const std::uint8_t* data, std::size_t size,
                                 PictureDecoder decode)
{
    if (size == 0)
        return;
    std::FILE* file = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (file == nullptr)
        PictureFail(target, "fmemopen failed");
    const pictures::PictureReading reading = decode(file, kMostFuzzedPixels);
    std::fclose(file);
    if (reading.image.has_value() == !reading.failure.empty())
        PictureFail(target, "a decoding gives both a picture and a refusal, or neither");
    if (!reading.image)
        return;
    const design::RgbImage& image = *reading.image;
    if (image.width < 1 || image.height < 1
        || static_cast<std::int64_t>(image.width) * image.height > kMostFuzzedPixels)
        PictureFail(target, "a picture of no pixels or of more than allowed");
    if (image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3)
        PictureFail(target, "a picture's bytes do not match its size");
    const std::vector<design::PathPoint> diagonal = {{0, 0}, {image.width - 1.0, image.height - 1.0}};
    const MapTableType map = design::PaletteAlongPath(image, diagonal, 1);
    for (int k = 1; k <= kMapEntries; ++k)
        if (map(k).R < 0 || map(k).R > 255 || map(k).G < 0 || map(k).G > 255 || map(k).B < 0 || map(k).B > 255)
            PictureFail(target, "a map entry outside 0..255");
}

} // namespace sfumatrix::fuzzing
