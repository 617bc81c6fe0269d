// The preview's colours straight into a QImage: the picture and the PNG export share them.
#include "preview_image.h"

#include <cmath>

namespace sfumatrix {

// Rows of 32-bit pixels need no padding: the colours go straight into the
// image, which a frame of colour cycling cannot wait for twice.
std::span<fractal::Rgb32> PixelsOf(QImage& image)
{
    static_assert(sizeof(fractal::Rgb32) == 4);
    return {reinterpret_cast<fractal::Rgb32*>(image.bits()),
            static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height())};
}

QImage ToImage(const fractal::EscapeImage& counts, const MapTableType& map, const fractal::Coloring& coloring)
{
    QImage image(counts.size.width, counts.size.height, QImage::Format_RGB32);
    fractal::ColorImage(counts, map, coloring, PixelsOf(image));
    return image;
}

colouring::Counts CountsOf(const fractal::EscapeImage& counts)
{
    colouring::Counts c;
    c.width = counts.size.width;
    c.height = counts.size.height;
    c.escape = {counts.counts.data(), counts.counts.size()};
    c.fraction = {counts.fractions.data(), counts.fractions.size()};
    return c;
}

bool MapsColouring(const colouring::Model& model, fractal::Coloring& coloring)
{
    colouring::Model unturned = model;
    unturned.offset = 0.0;
    const bool smooth = unturned == colouring::MapsSmoothPreset();
    if (!(smooth || unturned == colouring::MapsPreset()) || model.offset != std::trunc(model.offset)
        || !(std::fabs(model.offset) < 2147483648.0))
        return false;
    coloring = {smooth, static_cast<int>(std::fmod(model.offset, double{kMapEntries}))};
    return true;
}

QImage ToImage(const fractal::EscapeImage& counts, const colouring::Model& model, const colouring::Palette& palette,
               const colouring::ImageData& image)
{
    QImage picture(counts.size.width, counts.size.height, QImage::Format_RGB32);
    const std::span<fractal::Rgb32> pixels = PixelsOf(picture);
    colouring::ColourImage(model, palette, CountsOf(counts), image, pixels);
    // The core paints 0x00RRGGBB; the image's pixels are opaque.
    for (fractal::Rgb32& pixel : pixels)
        pixel |= 0xFF000000u;
    return picture;
}

colouring::ImageData ImageDataFor(const colouring::Model& model, const fractal::EscapeImage& counts)
{
    if (model.transfer != colouring::Transfer::stretched && model.transfer != colouring::Transfer::histogram)
        return {};
    return colouring::ImageData::Measure(model, CountsOf(counts));
}

} // namespace sfumatrix
