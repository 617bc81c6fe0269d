#include "picture_file.h"

#include <cerrno>
#include <cstring>

namespace sfumatrix::cli {

std::string TooManyPixels(std::int64_t width, std::int64_t height, std::int64_t mostPixels)
{
    return "l'immagine è di " + std::to_string(width) + " x " + std::to_string(height) + " pixel, più dei "
        + std::to_string(mostPixels) + " che si possono leggere.";
}

PictureReading ReadPicture(std::FILE* file, std::int64_t mostPixels)
{
    unsigned char head[8] = {};
    const std::size_t got = std::fread(head, 1, sizeof head, file);
    if (std::ferror(file))
        return PictureReading::Refusal("impossibile leggere il file: " + std::string(std::strerror(errno)) + ".");
    if (std::fseek(file, 0, SEEK_SET) != 0)
        return PictureReading::Refusal("il file non si può rileggere dall'inizio.");
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (got == sizeof head && std::memcmp(head, kPng, sizeof kPng) == 0)
        return ReadPngPicture(file, mostPixels);
    if (got >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF)
        return ReadJpegPicture(file, mostPixels);
    return PictureReading::Refusal("il file non è un'immagine PNG né JPEG.");
}

} // namespace sfumatrix::cli
