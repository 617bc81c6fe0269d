#include "entry_strip.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace sfumatrix {

int EntryScale::left(int entry) const
{
    const int inside = std::max(width - 2 * kMargin, 1);
    return kMargin + (entry - 1) * inside / kMapEntries;
}

double EntryScale::middle(int entry) const { return (left(entry) + left(entry + 1)) / 2.0; }

int EntryScale::entryAt(double x) const
{
    const int inside = std::max(width - 2 * kMargin, 1);
    const int entry = static_cast<int>(std::floor((x - kMargin) * kMapEntries / inside)) + 1;
    return std::clamp(entry, 1, kMapEntries);
}

EntryStrip::EntryStrip(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(tr("Striscia della mappa"));
    setAccessibleDescription(tr("Doppio clic: aggiunge un colore chiave con il colore della mappa in quella voce"));
    setToolTip(accessibleDescription());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(minimumSizeHint());
}

void EntryStrip::setMap(const std::optional<MapTableType>& map)
{
    if (map == map_)
        return;
    map_ = map;
    update();
}

void EntryStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const EntryScale scale{width()};
    const QRect frame(scale.left(1) - 1, 0, scale.left(kMapEntries + 1) - scale.left(1) + 1, height() - 1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame);
    const int top = 1;
    const int bottom = height() - 1;
    if (!map_) {
        painter.fillRect(QRect(scale.left(1), top, frame.width() - 1, bottom - top), palette().color(QPalette::Button));
        return;
    }
    const auto channel = [](int c) { return std::clamp(c, 0, 255); };
    for (int entry = 1; entry <= kMapEntries; ++entry) {
        const MapEntry& e = (*map_)(entry);
        painter.fillRect(QRect(scale.left(entry), top, scale.left(entry + 1) - scale.left(entry), bottom - top),
                         QColor(channel(e.R), channel(e.G), channel(e.B)));
    }
}

void EntryStrip::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    emit addRequested(EntryScale{width()}.entryAt(event->position().x()));
    event->accept();
}

} // namespace sfumatrix
