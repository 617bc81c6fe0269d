// The strip of the 256 map entries, left to right, over the handles row.
#pragma once

#include "palette_state.h"

#include <QWidget>

#include <optional>

namespace sfumatrix {

// Where entries stand across the strip and the handles row under it: both
// leave the same margin at each end, so that a handle at entry 1 or 256 is
// whole, and give each entry the same share of what is left.
struct EntryScale {
    static constexpr int kMargin = 7;
    static constexpr int kMinimumPixels = 2; // per entry

    int width = 0; // the widget's

    // The middle of entry 1..256, and the entry under x (clamped to 1..256).
    double middle(int entry) const;
    int entryAt(double x) const;
    int left(int entry) const; // first pixel of the entry's band
    static int minimumWidth() { return 2 * kMargin + kMinimumPixels * kMapEntries; }
};

// The map as a strip, each entry a band at least two pixels wide; grey while
// there is no map. A double-click asks for a key at that entry.
class EntryStrip : public QWidget {
    Q_OBJECT
public:
    explicit EntryStrip(QWidget* parent = nullptr);

    void setMap(const std::optional<MapTableType>& map);
    const std::optional<MapTableType>& map() const { return map_; }

    QSize sizeHint() const override { return {EntryScale::minimumWidth() + 256, 56}; }
    QSize minimumSizeHint() const override { return {EntryScale::minimumWidth(), 32}; }

signals:
    void addRequested(int entry);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::optional<MapTableType> map_;
};

} // namespace sfumatrix
