#pragma once

#include "palette_state.h"

#include <QWidget>

#include <optional>

namespace sfumatrix {

// A map of 256 colours shown left to right as a strip, entry 1 at the left;
// grey while there is no map.
class MapStrip : public QWidget {
    Q_OBJECT
public:
    explicit MapStrip(const QString& accessibleName, QWidget* parent = nullptr);

    void setMap(const MapTableType& map);
    void clearMap();
    const std::optional<MapTableType>& map() const { return map_; }

    QSize sizeHint() const override { return {256, 28}; }
    QSize minimumSizeHint() const override { return {128, 16}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<MapTableType> map_;
};

} // namespace sfumatrix
