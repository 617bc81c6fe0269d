#include "image_loading.h"

#include "picture_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QTransform>

#include <cstdio>
#include <cstring>
#include <memory>

namespace sfumatrix {

// The translation context of this file's texts.
struct ImageLoading {
    Q_DECLARE_TR_FUNCTIONS(sfumatrix::ImageLoading)
};

namespace {

constexpr int kLargestShownSide = 1024;
// Qt's own limit on one image's memory is below what the largest picture
// allowed takes as 32-bit pixels.
constexpr int kDecodingLimitMegabytes = 512;

ImageLoad Refused(const QString& path, const QString& reason)
{
    return {std::nullopt, ImageLoading::tr("Non è possibile aprire l'immagine %1.\n%2").arg(path, reason)};
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// A JPEG through the pictures core, which refuses what Qt's reader would pass
// with invented pixels (data that ends early, corrupt data) and bounds the
// decoding memory; turned as its EXIF orientation says, as Qt would turn it.
std::optional<QImage> DecodedJpeg(const QString& path, QImageIOHandler::Transformations turn)
{
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(QFile::encodeName(path).constData(), "rb"));
    if (!file)
        return std::nullopt;
    pictures::PictureReading reading;
    try {
        reading = pictures::ReadJpegPicture(file.get());
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    if (!reading.image)
        return std::nullopt;
    const design::RgbImage& rgb = *reading.image;
    // A copy: the decoded pixels go with `reading`.
    QImage image = QImage(rgb.pixels.data(), rgb.width, rgb.height, rgb.width * 3, QImage::Format_RGB888).copy();
    // Mirrored first, then turned a quarter clockwise: Qt's order.
    image = image.mirrored(turn.testFlag(QImageIOHandler::TransformationMirror),
                           turn.testFlag(QImageIOHandler::TransformationFlip));
    if (turn.testFlag(QImageIOHandler::TransformationRotate90))
        image = image.transformed(QTransform().rotate(90));
    return image;
}

} // namespace

ImageLoad LoadImageFile(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(kDecodingLimitMegabytes);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg")
        return Refused(path, ImageLoading::tr("Il file non è un'immagine PNG o JPEG."));
    const QSize size = reader.size();
    if (size.isValid() && static_cast<std::int64_t>(size.width()) * size.height() > design::kMostImagePixels)
        return Refused(path, ImageLoading::tr("L'immagine ha %1 × %2 pixel: più di 100 milioni non sono ammessi.")
                                 .arg(size.width())
                                 .arg(size.height()));
    QImage decoded;
    if (format == "jpeg") {
        if (std::optional<QImage> jpeg = DecodedJpeg(path, reader.transformation()))
            decoded = std::move(*jpeg);
    } else if (!reader.read(&decoded)) {
        decoded = QImage();
    }
    if (decoded.isNull())
        return Refused(path, ImageLoading::tr("L'immagine è danneggiata o incompleta."));
    if (static_cast<std::int64_t>(decoded.width()) * decoded.height() > design::kMostImagePixels)
        return Refused(path, ImageLoading::tr("L'immagine ha %1 × %2 pixel: più di 100 milioni non sono ammessi.")
                                 .arg(decoded.width())
                                 .arg(decoded.height()));
    LoadedImage loaded;
    loaded.pixels = RgbImageOf(decoded);
    loaded.shown = decoded.width() > kLargestShownSide || decoded.height() > kLargestShownSide
        ? decoded.scaled(kLargestShownSide, kLargestShownSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        : decoded;
    loaded.shown = loaded.shown.convertToFormat(QImage::Format_RGB32);
    return {std::move(loaded), QString()};
}

design::RgbImage RgbImageOf(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    design::RgbImage out;
    out.width = rgb.width();
    out.height = rgb.height();
    const std::size_t row = static_cast<std::size_t>(out.width) * 3;
    out.pixels.resize(row * static_cast<std::size_t>(out.height));
    // Qt pads each row to 4 bytes: copied row by row.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.pixels.data() + row * static_cast<std::size_t>(y), rgb.constScanLine(y), row);
    return out;
}

} // namespace sfumatrix
