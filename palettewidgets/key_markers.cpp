// The key arrows: drawn at their entries, dragged by the pointer.
#include "key_markers.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace sfumatrix {

namespace {

constexpr double kGrip = 5.0; // how far from an arrow a press still takes it
constexpr double kHalfHeight = 3.5;
constexpr double kMergeGap = 3.0; // closer marks cannot be drawn apart
static_assert(kHalfHeight < KeyMarkers::kReach);

} // namespace

KeyMarkers::KeyMarkers(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(tr("Posizioni dei colori chiave"));
    setToolTip(tr("Trascinare una freccia per spostare il colore chiave lungo la mappa"));
    setCursor(Qt::SizeVerCursor);
}

void KeyMarkers::setMarkers(std::vector<Marker> markers)
{
    markers_ = std::move(markers);
    setAccessibleDescription(tr("%1 colori chiave").arg(markers_.size()));
    update();
}

std::vector<MarkRun> KeyMarkers::runs() const
{
    std::vector<double> heights;
    heights.reserve(markers_.size());
    for (const Marker& m : markers_)
        heights.push_back(m.y);
    return OverlappingMarkRuns(heights, kMergeGap);
}

void KeyMarkers::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = width();
    const std::vector<MarkRun> all = runs();
    for (std::size_t r = 0; r < all.size(); ++r) {
        const MarkRun& run = all[r];
        // Marks too close to tell apart become one arrow, its point as tall
        // as the run; the others shrink where they crowd, never touching.
        const double top = markers_[run.first].y;
        const double bottom = markers_[run.last].y;
        double half = kHalfHeight;
        if (r > 0)
            half = std::min(half, (top - markers_[all[r - 1].last].y - 1) / 2);
        if (r + 1 < all.size())
            half = std::min(half, (markers_[all[r + 1].first].y - bottom - 1) / 2);
        half = std::max(half, 1.0);
        QPainterPath arrow;
        arrow.moveTo(0, top - half);
        arrow.lineTo(w, top);
        arrow.lineTo(w, bottom);
        arrow.lineTo(0, bottom + half);
        arrow.closeSubpath();
        bool dragged = false;
        bool movable = false;
        for (std::size_t i = run.first; i <= run.last; ++i) {
            dragged = dragged || static_cast<int>(i) + 1 == dragged_;
            movable = movable || markers_[i].movable;
        }
        painter.fillPath(arrow, dragged ? palette().highlight() : movable ? palette().text() : palette().mid());
    }
}

bool KeyMarkers::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const double y = static_cast<QHelpEvent*>(event)->pos().y();
    for (const MarkRun& run : runs()) {
        if (run.count() < 2 || y < markers_[run.first].y - kHalfHeight || y > markers_[run.last].y + kHalfHeight)
            continue;
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                           tr("%1 colori chiave vicini, voci da %2 a %3")
                               .arg(run.count())
                               .arg(markers_[run.first].entry)
                               .arg(markers_[run.last].entry),
                           this);
        return true;
    }
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), toolTip(), this);
    return true;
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
