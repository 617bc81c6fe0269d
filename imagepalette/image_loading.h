#pragma once

#include "image_palette.h"

#include <QImage>
#include <QString>

#include <optional>

namespace sfumatrix {

// A picture read for the palette windows: its pixels for the design core
// and a copy small enough to show.
struct LoadedImage {
    design::RgbImage pixels;
    QImage shown;
};

struct ImageLoad {
    std::optional<LoadedImage> image;
    QString refusal; // Italian, naming the file, when there is no image
};

// Reads a PNG with Qt's reader, a JPEG with the pictures core's (a damaged or
// truncated one is refused); a picture of more than design::kMostImagePixels
// is refused from its header, before decoding.
ImageLoad LoadImageFile(const QString& path);

// Any QImage as 8-bit RGB, rows top to bottom (alpha dropped).
design::RgbImage RgbImageOf(const QImage& image);

} // namespace sfumatrix
