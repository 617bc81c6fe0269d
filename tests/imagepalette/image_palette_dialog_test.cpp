// "Mappa da un'immagine" driven directly: pictures read or refused, clicks
// on the scaled picture as the picture's own pixels, and the core's maps.

#include "image_palette_dialog.h"

#include "image_canvas.h"
#include "map_strip.h"
#include "seed_field.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace sfumatrix {
namespace {

// Pixel (x, y) is (x mod 256, y, 77): each pixel tells where it is.
QImage Picture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, 77));
    return picture;
}

// The JPEG with its frame header (SOF0) claiming another size.
std::string WithJpegSize(std::string jpeg, int width, int height)
{
    const std::size_t frame = jpeg.find("\xFF\xC0");
    EXPECT_NE(frame, std::string::npos);
    // FF C0, length (2), precision (1), height (2), width (2).
    jpeg[frame + 5] = static_cast<char>(height >> 8);
    jpeg[frame + 6] = static_cast<char>(height & 0xFF);
    jpeg[frame + 7] = static_cast<char>(width >> 8);
    jpeg[frame + 8] = static_cast<char>(width & 0xFF);
    return jpeg;
}

std::uint32_t Crc32(const std::string& bytes)
{
    std::uint32_t crc = 0xFFFFFFFF;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string BigEndian(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string Chunk(const std::string& typeAndData)
{
    return BigEndian(static_cast<std::uint32_t>(typeAndData.size() - 4)) + typeAndData + BigEndian(Crc32(typeAndData));
}

// A PNG that tells its size and holds no pixels.
std::string PngHeaderOnly(std::uint32_t width, std::uint32_t height)
{
    return std::string("\x89PNG\r\n\x1a\n", 8)
        + Chunk("IHDR" + BigEndian(width) + BigEndian(height) + std::string("\x08\x02\x00\x00\x00", 5))
        + Chunk("IDAT") + Chunk("IEND");
}

class ImagePaletteTest : public ::testing::Test {
protected:
    ImagePaletteTest()
        : dialog({[this](const MapTableType& map) { tried.push_back(map); }, nullptr, nullptr})
    {
        dialog.Canvas->resize(500, 200);
    }

    QString write(const QString& name, const std::string& bytes)
    {
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return file.fileName();
    }

    QString save(const QString& name, const QImage& picture)
    {
        const QString path = folder.filePath(name);
        picture.save(path);
        return path;
    }

    QTemporaryDir folder;
    std::vector<MapTableType> tried;
    ImagePaletteDialog dialog;
};

TEST_F(ImagePaletteTest, APngOrAJpegIsReadAsEightBitRgb)
{
    EXPECT_FALSE(dialog.Buttons->button(QDialogButtonBox::Ok)->isEnabled());
    ASSERT_EQ(dialog.openImage(save("righe.png", Picture(400, 200))), std::nullopt);
    const design::RgbImage& image = dialog.image();
    ASSERT_EQ(image.width, 400);
    ASSERT_EQ(image.height, 200);
    ASSERT_EQ(image.pixels.size(), 400u * 200u * 3u);
    const auto at = [&](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * 400 + static_cast<std::size_t>(x)) * 3;
        return std::vector<int>{image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]};
    };
    EXPECT_EQ(at(0, 0), (std::vector<int>{0, 0, 77}));
    EXPECT_EQ(at(399, 199), (std::vector<int>{143, 199, 77}));
    EXPECT_EQ(at(260, 3), (std::vector<int>{4, 3, 77}));

    QImage flat(40, 30, QImage::Format_RGB32);
    flat.fill(qRgb(200, 100, 50));
    ASSERT_EQ(dialog.openImage(save("piatta.jpg", flat)), std::nullopt);
    EXPECT_EQ(dialog.image().width, 40);
    EXPECT_NEAR(dialog.image().pixels[0], 200, 3); // JPEG is lossy
}

TEST_F(ImagePaletteTest, BrokenAndHugePicturesAreRefusedNamingTheFile)
{
    const std::string png = [&] {
        const QString path = save("vera.png", Picture(64, 64));
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll().toStdString();
    }();
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    const std::string jpeg = [&] {
        const QString path = save("vera.jpg", Picture(64, 64));
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll().toStdString();
    }();
    const Case table[] = {
        {"testo.png", "non sono un'immagine\n", "Il file non è un'immagine PNG o JPEG."},
        {"tronca.jpg", jpeg.substr(0, jpeg.size() * 2 / 3), "L'immagine è danneggiata o incompleta."},
        // A header of 640 x 640 over the data of 64 x 64: Qt's reader would
        // fill the missing rows with grey and say nothing.
        {"gonfia.jpg", WithJpegSize(jpeg, 640, 640), "L'immagine è danneggiata o incompleta."},
        {"tronca.png", png.substr(0, png.size() / 2), "L'immagine è danneggiata o incompleta."},
        {"enorme.png", PngHeaderOnly(20000, 5001),
         "L'immagine ha 20000 × 5001 pixel: più di 100 milioni non sono ammessi."},
    };
    for (const Case& c : table) {
        const QString path = write(c.name, c.bytes);
        EXPECT_EQ(dialog.openImage(path).value_or("").toStdString(),
                  QStringLiteral("Non è possibile aprire l'immagine %1.\n%2").arg(path, c.reason).toStdString());
        EXPECT_EQ(dialog.image().width, 0) << c.name;
    }
}

// A JPEG comes turned as its EXIF orientation says, as Qt's own reader turns it.
TEST_F(ImagePaletteTest, AJpegIsTurnedAsItsOrientationSays)
{
    const QImageIOHandler::Transformations turns[] = {
        QImageIOHandler::TransformationMirror,         QImageIOHandler::TransformationFlip,
        QImageIOHandler::TransformationRotate90,       QImageIOHandler::TransformationRotate180,
        QImageIOHandler::TransformationMirrorAndRotate90, QImageIOHandler::TransformationFlipAndRotate90,
        QImageIOHandler::TransformationRotate270,
    };
    for (const QImageIOHandler::Transformations turn : turns) {
        const QString path = folder.filePath(QStringLiteral("girata-%1.jpg").arg(int(turn)));
        QImageWriter writer(path);
        writer.setQuality(95);
        writer.setTransformation(turn);
        ASSERT_TRUE(writer.write(Picture(48, 24)));
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QImage expected = reader.read().convertToFormat(QImage::Format_RGB888);
        ASSERT_EQ(expected.width(), turn.testFlag(QImageIOHandler::TransformationRotate90) ? 24 : 48);
        ASSERT_EQ(dialog.openImage(path), std::nullopt) << int(turn);
        const design::RgbImage& image = dialog.image();
        ASSERT_EQ(image.width, expected.width()) << int(turn);
        ASSERT_EQ(image.height, expected.height()) << int(turn);
        int worst = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width * 3; ++x)
                worst = std::max(worst, std::abs(image.pixels[(static_cast<std::size_t>(y) * image.width) * 3 + x]
                                                 - expected.constScanLine(y)[x]));
        EXPECT_LE(worst, 2) << int(turn);
    }
}

// The picture of 800 x 400 stands in 500 x 200 at half size, centred: 50
// pixels of margin each side. A click's place, minus the margin, times 2 is
// the picture's continuous coordinate, and pixel x is centred at x + 0.5 of it.
TEST_F(ImagePaletteTest, ClicksOnTheScaledPictureAreThePicturesOwnPixels)
{
    ASSERT_EQ(dialog.openImage(save("grande.png", Picture(800, 400))), std::nullopt);
    EXPECT_EQ(dialog.Canvas->imageRect(), QRectF(50, 0, 400, 200));
    QTest::mouseClick(dialog.Canvas, Qt::LeftButton, {}, QPoint(150, 25));
    QTest::mouseClick(dialog.Canvas, Qt::LeftButton, {}, QPoint(20, 50)); // in the margin: nothing
    EXPECT_FALSE(dialog.map());
    QTest::mouseClick(dialog.Canvas, Qt::LeftButton, {}, QPoint(60, 90));
    const std::vector<design::PathPoint>& path = dialog.Canvas->path();
    ASSERT_EQ(path.size(), 2u);
    EXPECT_EQ(path[0].x, 199.5);
    EXPECT_EQ(path[0].y, 49.5);
    EXPECT_EQ(path[1].x, 19.5);
    EXPECT_EQ(path[1].y, 179.5);
    ASSERT_TRUE(dialog.map());
    EXPECT_EQ(*dialog.map(), design::PaletteAlongPath(dialog.image(), path, dialog.Radius->value()));
    EXPECT_EQ(tried.back(), *dialog.map());
    EXPECT_TRUE(dialog.Buttons->button(QDialogButtonBox::Ok)->isEnabled());

    dialog.Radius->setValue(0);
    EXPECT_EQ(*dialog.map(), design::PaletteAlongPath(dialog.image(), path, 0));
    EXPECT_EQ(tried.back(), *dialog.map());
}

TEST_F(ImagePaletteTest, KeysAndDoubleClickEditThePath)
{
    ASSERT_EQ(dialog.openImage(save("righe.png", Picture(400, 200))), std::nullopt);
    const auto points = [&] { return dialog.Canvas->path().size(); };
    for (const int x : {60, 100, 140})
        QTest::mouseClick(dialog.Canvas, Qt::LeftButton, {}, QPoint(x, 50));
    ASSERT_EQ(points(), 3u);
    QTest::keyClick(dialog.Canvas, Qt::Key_Backspace);
    EXPECT_EQ(points(), 2u);
    EXPECT_EQ(*dialog.map(), design::PaletteAlongPath(dialog.image(), dialog.Canvas->path(), dialog.Radius->value()));
    QTest::keyClick(dialog.Canvas, Qt::Key_Return);
    EXPECT_TRUE(dialog.Canvas->pathEnded());
    QTest::mouseClick(dialog.Canvas, Qt::LeftButton, {}, QPoint(200, 50)); // a new path begins
    EXPECT_EQ(points(), 1u);
    EXPECT_FALSE(dialog.map());
    EXPECT_FALSE(dialog.Buttons->button(QDialogButtonBox::Ok)->isEnabled());
    // A double-click arrives as a click, then the double-click itself.
    QTest::mouseClick(dialog.Canvas, Qt::LeftButton, {}, QPoint(220, 60));
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(220, 60), dialog.Canvas->mapToGlobal(QPointF(220, 60)),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dialog.Canvas, &doubleClick);
    EXPECT_TRUE(dialog.Canvas->pathEnded());
    EXPECT_EQ(points(), 2u);
    // Esc clears the path; only on an empty path does it reach the dialog.
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QTest::keyClick(dialog.Canvas, Qt::Key_Escape);
    EXPECT_EQ(points(), 0u);
    EXPECT_EQ(rejected.count(), 0);
    QTest::keyClick(dialog.Canvas, Qt::Key_Escape);
    EXPECT_EQ(rejected.count(), 1);
}

TEST_F(ImagePaletteTest, DominantColoursAreTheCoresInASmoothOrderWithTheirShares)
{
    ASSERT_EQ(dialog.openImage(save("righe.png", Picture(400, 200))), std::nullopt);
    dialog.Dominant->setChecked(true);
    dialog.Count->setValue(3);
    dialog.Seed->setText("5");
    const std::vector<design::DominantColour> ordered
        = design::SmoothOrder(design::DominantColours(dialog.image(), 3, 5));
    ASSERT_EQ(dialog.dominantColours().size(), 3u);
    EXPECT_EQ(*dialog.map(), design::PaletteOfColours(ordered, false));
    EXPECT_EQ(tried.back(), *dialog.map());
    ASSERT_EQ(dialog.Shares->count(), 3);
    for (int row = 0; row < 3; ++row) {
        const design::DominantColour& c = ordered[static_cast<std::size_t>(row)];
        EXPECT_TRUE(dialog.Shares->item(row)->text().startsWith(QStringLiteral("%1 %2 %3: ").arg(c.colour.R).arg(c.colour.G).arg(c.colour.B)));
        EXPECT_TRUE(dialog.Shares->item(row)->text().endsWith(" %"));
    }
    dialog.Proportional->setChecked(true);
    EXPECT_EQ(*dialog.map(), design::PaletteOfColours(ordered, true));
    EXPECT_EQ(tried.back(), *dialog.map());
    dialog.AlongPath->setChecked(true); // no path yet: no map
    EXPECT_FALSE(dialog.map());
}

} // namespace
} // namespace sfumatrix
