#include "map_strip.h"

#include <QPainter>

#include <algorithm>

namespace sfumatrix {

MapStrip::MapStrip(const QString& accessibleName, QWidget* parent) : QWidget(parent)
{
    setAccessibleName(accessibleName);
    setAccessibleDescription(tr("Nessuna mappa"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void MapStrip::setMap(const MapTableType& map)
{
    map_ = map;
    setAccessibleDescription(tr("Mostra la mappa di 256 colori"));
    update();
}

void MapStrip::clearMap()
{
    map_.reset();
    setAccessibleDescription(tr("Nessuna mappa"));
    update();
}

void MapStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!map_) {
        painter.fillRect(inside, palette().color(QPalette::Button));
        return;
    }
    // Each entry a band of its own, the bands meeting without gaps.
    const int width = inside.width();
    for (int entry = 1; entry <= kMapEntries; ++entry) {
        const int left = inside.left() + (entry - 1) * width / kMapEntries;
        const int right = inside.left() + entry * width / kMapEntries;
        const MapEntry& e = (*map_)(entry);
        const auto channel = [](int c) { return std::clamp(c, 0, 255); };
        painter.fillRect(QRect(left, inside.top(), std::max(1, right - left), inside.height()),
                         QColor(channel(e.R), channel(e.G), channel(e.B)));
    }
}

} // namespace sfumatrix
