// "Immagine EXR": the picture, its colouring on threads and its PNG.

#include "exr_window.h"

#include "core_message_translation.h"
#include "file_system.h"
#include "usage_histogram.h"
#include "window_place.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace sfumatrix {

ExrPictureView::ExrPictureView(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(160, 120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Stores the image and schedules a repaint; any scaling happens only when painting.
void ExrPictureView::setImage(const QImage& image)
{
    image_ = image;
    update();
}

// The picture is shrunk only when it is larger than the view, keeping its aspect, and is never
// enlarged; it is then centred. Example: 2000 × 1000 in a 640 × 480 view becomes 640 × 320.
QRect ExrPictureView::pictureRect() const
{
    if (image_.isNull())
        return {};
    QSize shown = image_.size();
    if (shown.width() > width() || shown.height() > height())
        shown = shown.scaled(size(), Qt::KeepAspectRatio);
    QRect r(QPoint(), shown);
    r.moveCenter(rect().center());
    return r;
}

void ExrPictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The whole widget is filled first, so the margins around the centred picture show the window
    // colour.
    painter.fillRect(rect(), palette().window());
    if (image_.isNull())
        return;
    // Smooth filtering matters only when pictureRect has shrunk the image.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect(), image_);
}

ExrWindow::ExrWindow(const PaletteState& state, ColouringState& colouring, Platform& platform, QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      colouring_(colouring),
      platform_(platform)
{
    setObjectName(QStringLiteral("Immagine_EXR"));
    setWindowTitle(tr("Immagine EXR"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    Picture = new ExrPictureView(central);
    Picture->setObjectName(QStringLiteral("Immagine"));
    Picture->setAccessibleName(tr("Immagine EXR colorata con la mappa"));
    layout->addWidget(Picture, 1);
    auto* row = new QHBoxLayout;
    Status = new QLabel(central);
    Status->setObjectName(QStringLiteral("Stato"));
    Status->setAccessibleName(tr("Stato dell'immagine"));
    row->addWidget(Status, 1);
    SaveImage = new QPushButton(tr("&Salva immagine..."), central);
    SaveImage->setObjectName(QStringLiteral("Salva_immagine"));
    SaveImage->setAccessibleName(tr("Salva l'immagine a grandezza piena in PNG"));
    SaveImage->setEnabled(false);
    row->addWidget(SaveImage);
    layout->addLayout(row);
    setCentralWidget(central);
    resize(640, 480);

    connect(SaveImage, &QPushButton::clicked, this, &ExrWindow::saveImage);
    // Any change to the colouring model recolours the open picture.
    connect(&colouring_, &ColouringState::changed, this, &ExrWindow::recolour);
}

// The read runs on this thread, with the busy indicator around it. On a refusal, the previous
// picture, path and status stay as they were.
bool ExrWindow::openFile(const QString& path)
{
    platform_.showBusy(true);
    exr::ReadResult read = exr::ReadKfExr(path.toStdString());
    platform_.showBusy(false);
    if (!read.picture) {
        platform_.messageBox(Refusal(i18n::TranslatedCoreMessage(read.reason)));
        return false;
    }
    picture_ = std::move(read.picture);
    path_ = path;
    setWindowTitle(tr("Immagine EXR - %1").arg(QFileInfo(path).fileName()));
    Status->setText(
        tr("%1 × %2 pixel, fino a %3 iterazioni").arg(picture_->width).arg(picture_->height).arg(picture_->iterations));
    SaveImage->setEnabled(true);
    // The current map is remembered so that followPalette can tell when it changes.
    map_ = state_.MapTable;
    recolour();
    return true;
}

std::optional<std::array<std::uint32_t, kMapEntries>> ExrWindow::usage() const
{
    if (!picture_)
        return std::nullopt;
    const colouring::Model& model = colouring_.model();
    const colouring::Counts counts = picture_->counts();
    // The histogram is computed afresh on each call from the current model; there is nothing when
    // no picture is open.
    return analysis::UsageHistogram(model, counts, colouring::ImageData::Measure(model, counts));
}

const std::string& ExrWindow::parameters() const
{
    // A static empty string lets the returned reference outlive the call when no picture is open.
    static const std::string none;
    return picture_ ? picture_->parameters : none;
}

void ExrWindow::showWindow()
{
    // Placement happens only at the first show: 640 × 480 plus the frame, centred on the main
    // window's screen and fitted to it. Later calls keep the geometry.
    if (!placed_) {
        placed_ = true;
        const ScreenMetrics screen = platform_.mainWindowScreen();
        QRect first(QPoint(), QSize(640, 480).grownBy(screen.frame));
        first.moveCenter(screen.available.center());
        const QRect fitted = screen.fitted(first, minimumSizeHint().grownBy(screen.frame));
        setGeometry(fitted.marginsRemoved(screen.frame));
        FitOnceFramed(*this, screen);
    }
    show();
    raise();
    activateWindow();
}

void ExrWindow::followPalette()
{
    // Recolours only when the map table differs from the one last used.
    if (state_.MapTable == map_)
        return;
    map_ = state_.MapTable;
    recolour();
}

void ExrWindow::keyPressEvent(QKeyEvent* event)
{
    // Only a bare Escape closes the window; with any modifier the key goes on to QMainWindow.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void ExrWindow::recolour()
{
    if (!picture_)
        return;
    const colouring::Model& model = colouring_.model();
    const colouring::Counts counts = picture_->counts();
    // The image is full size, one pixel per count, and the span covers width × height words of its
    // bits.
    QImage image(picture_->width, picture_->height, QImage::Format_RGB32);
    // Each scan line of an RGB32 image is whole 32-bit words: the colours
    // go straight into it, 0xff over 0x00RRGGBB.
    std::span<colouring::Rgb> out(reinterpret_cast<colouring::Rgb*>(image.bits()), picture_->pixels());
    colouring::ColourImage(model, colouring_.paletteFor(map_), counts, colouring::ImageData::Measure(model, counts),
                           out);
    for (colouring::Rgb& c : out)
        c |= 0xFF000000u;
    // image_ keeps the full-size picture for saving, while the view only scales it for display.
    image_ = image;
    Picture->setImage(image_);
    ++recolorings_;
}

void ExrWindow::saveImage()
{
    const Platform::DialogOwner over(platform_, this);
    const std::optional<QString> path = platform_.saveFileName({{tr("Immagini PNG (*.png)"), QStringLiteral("*.png")}});
    if (!path)
        return;
    // The PNG is encoded into memory first, so a failed encoding leaves no file, and the bytes are
    // then handed whole to writeAtomically.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    const QString cannotSave = tr("Non è possibile salvare l'immagine %1").arg(*path);
    if (!writer.write(image_)) {
        platform_.messageBox(Failure(cannotSave + QLatin1Char('\n') + writer.errorString()));
        return;
    }
    const FileOutcome written = FileSystem::writeAtomically(
        *path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!written.ok)
        platform_.messageBox(Failure(cannotSave + QLatin1Char('\n') + written.reason));
}

} // namespace sfumatrix
