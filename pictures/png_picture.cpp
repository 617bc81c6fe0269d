// The PNG decoder: a picture read whole through the PNG codec, refused by its pixel count before any row.

#include "picture_file.h"

#include "core_text.h"
#include "png_codec.h"

namespace sfumatrix::pictures {

namespace {

const i18n::CorePattern kPngDamaged{
    "sfumatrix-map",
    QT_TRANSLATE_NOOP("sfumatrix-map", "l'immagine PNG è danneggiata o incompleta e non si legge (libpng: %1)."),
    {1}};

} // namespace

PictureReading ReadPngPicture(std::FILE* file, std::int64_t mostPixels)
{
    // The size is judged by its pixel count, not by libpng's limits per side.
    PngReader png(file, 0x7FFFFFFF, 0x7FFFFFFF);
    if (!png.readHeader())
        return PictureReading::Refusal(kPngDamaged({png.failure()}));
    const std::uint32_t width = png.width();
    const std::uint32_t height = png.height();
    if (static_cast<std::int64_t>(width) * height > mostPixels)
        return PictureReading::Refusal(TooManyPixels(width, height, mostPixels));
    if (!png.startRgbRows())
        return PictureReading::Refusal(kPngDamaged({png.failure()}));

    design::RgbImage image;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.assign(rowBytes * height, 0);
    // An interlaced picture fills each row over several passes, in place.
    for (int pass = 0; pass < png.passes(); ++pass)
        for (std::uint32_t y = 0; y < height; ++y)
            if (!png.readRow(image.pixels.data() + rowBytes * y))
                return PictureReading::Refusal(kPngDamaged({png.failure()}));
    return {std::move(image), {}};
}

} // namespace sfumatrix::pictures
