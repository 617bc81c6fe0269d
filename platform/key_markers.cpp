#include "key_markers.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace sfumatrix {

namespace {

constexpr double kGrip = 5.0; // how far from an arrow a press still takes it

} // namespace

KeyMarkers::KeyMarkers(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Posizioni dei colori chiave"));
    setToolTip(QStringLiteral("Trascinare una freccia per spostare il colore chiave lungo la mappa"));
    setCursor(Qt::SizeVerCursor);
}

void KeyMarkers::setMarkers(std::vector<Marker> markers)
{
    markers_ = std::move(markers);
    setAccessibleDescription(QStringLiteral("%1 colori chiave").arg(markers_.size()));
    update();
}

void KeyMarkers::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = width();
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        const Marker& m = markers_[i];
        QPainterPath arrow;
        arrow.moveTo(1, m.y - 3.5);
        arrow.lineTo(w - 1, m.y);
        arrow.lineTo(1, m.y + 3.5);
        arrow.closeSubpath();
        const bool dragged = static_cast<int>(i) + 1 == dragged_;
        painter.fillPath(arrow, dragged ? palette().highlight() : m.movable ? palette().text() : palette().mid());
    }
}

int KeyMarkers::movableMarkerNear(double y) const
{
    int nearest = 0;
    double best = kGrip;
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        const double distance = std::abs(markers_[i].y - y);
        if (markers_[i].movable && distance <= best) {
            best = distance;
            nearest = static_cast<int>(i) + 1;
        }
    }
    return nearest;
}

void KeyMarkers::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragged_ = movableMarkerNear(event->position().y());
    if (dragged_ != 0)
        emit markerPressed(dragged_);
    update();
}

void KeyMarkers::mouseMoveEvent(QMouseEvent* event)
{
    if (dragged_ != 0)
        emit markerDragged(dragged_, event->position().y());
}

void KeyMarkers::mouseReleaseEvent(QMouseEvent* event)
{
    if (dragged_ != 0 && event->button() == Qt::LeftButton) {
        emit markerDragged(dragged_, event->position().y());
        dragged_ = 0;
        update();
    }
}

} // namespace sfumatrix
