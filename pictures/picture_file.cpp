#include "picture_file.h"

#include "core_text.h"

#include <cerrno>
#include <cstring>

namespace sfumatrix::pictures {

namespace {

// Qt-free like the core (the fuzz targets build these files alone), so the
// texts are patterns the tool translates where it reports them.
const i18n::CorePattern kTooManyPixels{
    "sfumatrix-map",
    QT_TRANSLATE_NOOP("sfumatrix-map", "l'immagine è di %1 x %2 pixel, più dei %3 che si possono leggere.")};
const i18n::CorePattern kUnreadable{
    "sfumatrix-map", QT_TRANSLATE_NOOP("sfumatrix-map", "impossibile leggere il file: %1."), {1}};
const i18n::CorePattern kNoRewind{"sfumatrix-map",
                                  QT_TRANSLATE_NOOP("sfumatrix-map", "il file non si può rileggere dall'inizio.")};
const i18n::CorePattern kNeitherPngNorJpeg{
    "sfumatrix-map", QT_TRANSLATE_NOOP("sfumatrix-map", "il file non è un'immagine PNG né JPEG.")};

} // namespace

std::string TooManyPixels(std::int64_t width, std::int64_t height, std::int64_t mostPixels)
{
    return kTooManyPixels({std::to_string(width), std::to_string(height), std::to_string(mostPixels)});
}

PictureReading ReadPicture(std::FILE* file, std::int64_t mostPixels)
{
    unsigned char head[8] = {};
    const std::size_t got = std::fread(head, 1, sizeof head, file);
    if (std::ferror(file))
        return PictureReading::Refusal(kUnreadable({std::strerror(errno)}));
    if (std::fseek(file, 0, SEEK_SET) != 0)
        return PictureReading::Refusal(kNoRewind({}));
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (got == sizeof head && std::memcmp(head, kPng, sizeof kPng) == 0)
        return ReadPngPicture(file, mostPixels);
    if (got >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF)
        return ReadJpegPicture(file, mostPixels);
    return PictureReading::Refusal(kNeitherPngNorJpeg({}));
}

} // namespace sfumatrix::pictures
