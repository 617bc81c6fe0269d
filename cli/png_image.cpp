#include "png_image.h"

#include <png.h>

#include <vector>

namespace sfumatrix::cli {

PngBytes EncodePng(fractal::ImageSize size, std::span<const fractal::Rgb32> pixels)
{
    std::vector<unsigned char> rgb(pixels.size() * 3);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        rgb[3 * i] = static_cast<unsigned char>(pixels[i] >> 16);
        rgb[3 * i + 1] = static_cast<unsigned char>(pixels[i] >> 8);
        rgb[3 * i + 2] = static_cast<unsigned char>(pixels[i]);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(size.width);
    image.height = static_cast<png_uint_32>(size.height);
    image.format = PNG_FORMAT_RGB;
    // First ask for the size, then write into a buffer of that size.
    png_alloc_size_t length = 0;
    PngBytes result;
    if (png_image_write_to_memory(&image, nullptr, &length, 0, rgb.data(), 0, nullptr)) {
        result.bytes.resize(length);
        if (png_image_write_to_memory(&image, result.bytes.data(), &length, 0, rgb.data(), 0, nullptr)) {
            result.bytes.resize(length);
            return result;
        }
    }
    result.bytes.clear();
    result.failure = image.message;
    png_image_free(&image);
    return result;
}

} // namespace sfumatrix::cli
