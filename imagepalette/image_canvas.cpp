#include "image_canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace sfumatrix {

ImageCanvas::ImageCanvas(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(240, 180);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(tr("Immagine"));
    setAccessibleDescription(tr("Nessuna immagine aperta"));
}

void ImageCanvas::setImage(const QImage& shown, QSize size)
{
    shown_ = shown;
    size_ = size;
    path_.clear();
    ended_ = false;
    setAccessibleDescription(tr("Immagine di %1 × %2 pixel: un clic aggiunge un punto del percorso, "
                                            "un doppio clic o Invio lo chiude, Backspace toglie l'ultimo punto, "
                                            "Esc lo cancella")
                                 .arg(size.width())
                                 .arg(size.height()));
    update();
    emit pathChanged();
}

void ImageCanvas::setPathEnabled(bool enabled)
{
    pathEnabled_ = enabled;
    update();
}

QRectF ImageCanvas::imageRect() const
{
    if (size_.isEmpty())
        return {};
    const double scale = std::min(static_cast<double>(width()) / size_.width(),
                                  static_cast<double>(height()) / size_.height());
    const double w = size_.width() * scale;
    const double h = size_.height() * scale;
    return {(width() - w) / 2, (height() - h) / 2, w, h};
}

std::optional<design::PathPoint> ImageCanvas::pointAt(QPointF place) const
{
    const QRectF shownAt = imageRect();
    if (shownAt.isEmpty() || !shownAt.contains(place))
        return std::nullopt;
    const double scale = shownAt.width() / size_.width();
    // The picture's pixel x covers [x - 0.5, x + 0.5) around its centre.
    const double x = (place.x() - shownAt.left()) / scale - 0.5;
    const double y = (place.y() - shownAt.top()) / scale - 0.5;
    return design::PathPoint{std::clamp(x, 0.0, size_.width() - 1.0), std::clamp(y, 0.0, size_.height() - 1.0)};
}

QPointF ImageCanvas::placeOf(const design::PathPoint& point) const
{
    const QRectF shownAt = imageRect();
    const double scale = shownAt.width() / size_.width();
    return {shownAt.left() + (point.x + 0.5) * scale, shownAt.top() + (point.y + 0.5) * scale};
}

void ImageCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    if (shown_.isNull()) {
        painter.setPen(palette().color(QPalette::BrightText));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, tr("Nessuna immagine aperta"));
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(imageRect(), shown_);
    if (!pathEnabled_ || path_.empty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    QPolygonF line;
    for (const design::PathPoint& point : path_)
        line << placeOf(point);
    // White over black: visible on any picture.
    painter.setPen(QPen(Qt::black, 4));
    painter.drawPolyline(line);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawPolyline(line);
    for (const QPointF& place : line) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        painter.drawEllipse(place, 4, 4);
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ImageCanvas::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (!pathEnabled_ || event->button() != Qt::LeftButton)
        return;
    const std::optional<design::PathPoint> point = pointAt(event->position());
    if (!point)
        return;
    if (ended_) {
        path_.clear();
        ended_ = false;
    }
    path_.push_back(*point);
    update();
    emit pathChanged();
}

void ImageCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first click of the two already added the point.
    if (!pathEnabled_ || event->button() != Qt::LeftButton || path_.empty())
        return;
    ended_ = true;
    emit pathChanged();
}

void ImageCanvas::keyPressEvent(QKeyEvent* event)
{
    if (!pathEnabled_) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (path_.empty() || ended_)
            break; // then Enter is the dialog's: OK
        ended_ = true;
        emit pathChanged();
        return;
    case Qt::Key_Backspace:
        if (!path_.empty()) {
            path_.pop_back();
            ended_ = false;
            update();
            emit pathChanged();
        }
        return;
    case Qt::Key_Escape:
        if (path_.empty())
            break; // Esc on an empty path closes the dialog, as anywhere else
        path_.clear();
        ended_ = false;
        update();
        emit pathChanged();
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

} // namespace sfumatrix
