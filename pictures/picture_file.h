#pragma once

// PNG and JPEG pictures read into RGB pixels for from-image; the image window reads its JPEGs here too.

#include "image_palette.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace sfumatrix::pictures {

// A decoded picture, or why not: an Italian sentence without the file's name.
struct PictureReading {
    std::optional<design::RgbImage> image;
    std::string failure;

    static PictureReading Refusal(std::string reason) { return {std::nullopt, std::move(reason)}; }
};

// The decoders read from the file's current position. A picture of more than
// `mostPixels` pixels is refused from its header, before any pixel is
// decoded. Alpha is dropped, 16-bit samples scaled to 8, grey made RGB.
PictureReading ReadPngPicture(std::FILE* file, std::int64_t mostPixels = design::kMostImagePixels);
// Greyscale comes out as RGB, CMYK is converted naively (no colour profile).
PictureReading ReadJpegPicture(std::FILE* file, std::int64_t mostPixels = design::kMostImagePixels);

// A PNG or JPEG told by its first bytes; the file is read from its start and
// must allow going back to it.
PictureReading ReadPicture(std::FILE* file, std::int64_t mostPixels = design::kMostImagePixels);

// The refusal of a picture larger than `mostPixels`.
std::string TooManyPixels(std::int64_t width, std::int64_t height, std::int64_t mostPixels);

} // namespace sfumatrix::pictures
