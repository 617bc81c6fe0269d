// The picture box: its backing image, its border and its clicks.
#include "picture_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace sfumatrix {

// Colour values are 0x00BBGGRR with red in the low byte: kOrange 0x0080FF gives red 255, green
// 128, blue 0.
QColor ToQColor(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

std::uint32_t ToColorValue(const QColor& color)
{
    return static_cast<std::uint32_t>(color.red()) | static_cast<std::uint32_t>(color.green()) << 8
        | static_cast<std::uint32_t>(color.blue()) << 16;
}

PictureBox::PictureBox(int index, QWidget* parent)
    : QWidget(parent), index_(index)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::ensureImage()
{
    const qreal dpr = devicePixelRatioF();
    // The interior is the size less a border on each side (65x337 gives 61x333), clamped to zero
    // for boxes under 4 pixels.
    const QSize interior = (size() - QSize(2 * kBorder, 2 * kBorder)).expandedTo(QSize(0, 0));
    // toSize rounds, so at ratio 1.5 an interior of 61x333 becomes 92x500 device pixels.
    const QSize pixels = (QSizeF(interior) * dpr).toSize();
    // The image is rebuilt only when the size or ratio changes, so repaints keep what was drawn.
    if (!image_.isNull() && image_.size() == pixels && image_.devicePixelRatio() == dpr)
        return;
    QImage fresh(pixels, QImage::Format_RGB32);
    fresh.setDevicePixelRatio(dpr);
    fresh.fill(ToQColor(backColor_));
    if (!image_.isNull()) {
        // A box that grows keeps its drawing at the top left, the rest in the background colour.
        QPainter painter(&fresh);
        painter.drawImage(QPointF(0, 0), image_);
    }
    image_ = fresh;
}

void PictureBox::setBackColor(std::uint32_t color)
{
    backColor_ = color & 0xFFFFFF;
    // This creates the image at the current size even before the first resize or paint, so the
    // fill covers it.
    ensureImage();
    image_.fill(ToQColor(backColor_));
    update();
}

void PictureBox::fillRect(const QRectF& rect, std::uint32_t color) { fillRects({{rect, color}}); }

void PictureBox::fillRects(const std::vector<std::pair<QRectF, std::uint32_t>>& rects)
{
    ensureImage();
    QPainter painter(&image_);
    // With antialiasing off, fractional edges snap to whole pixels instead of blending
    // neighbouring bands.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const auto& [rect, color] : rects)
        painter.fillRect(rect, ToQColor(color));
    update();
}

std::uint32_t PictureBox::colorAt(QPoint interiorPoint) const
{
    const QPoint pixel = (QPointF(interiorPoint) * image_.devicePixelRatio()).toPoint();
    // A point outside the image, or any point before an image exists, reads as the back colour.
    if (!image_.valid(pixel))
        return backColor_;
    return ToColorValue(image_.pixelColor(pixel));
}

void PictureBox::paintEvent(QPaintEvent*)
{
    ensureImage();
    QPainter painter(this);
    // A sunken single-line border: dark above and left, light below and right.
    const QRect r = rect();
    // These three fills leave a Mid line on the outer top and left, a Dark ring inside it, and a
    // Light line on the outer right and bottom. The image then covers everything inside the two
    // outer rings.
    painter.fillRect(r, palette().color(QPalette::Light));
    painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, r.height() - 1), palette().color(QPalette::Mid));
    painter.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 2, r.height() - 2), palette().color(QPalette::Dark));
    painter.drawImage(QPointF(kBorder, kBorder), image_);
}

void PictureBox::resizeEvent(QResizeEvent*) { ensureImage(); }

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    // pressed_ is cleared on every release, so a release that follows no fresh left press never
    // clicks.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked(index_);
}

} // namespace sfumatrix
