// The preview's colours straight into a QImage: the picture and the PNG export share them.
#include "preview_image.h"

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

} // namespace sfumatrix
