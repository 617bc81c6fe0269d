#pragma once

// The analysis window's plots: a value per entry over a strip of the map, and
// the placing of their labels so that none hides another.

#include "palette_state.h"

#include <QColor>
#include <QRectF>
#include <QWidget>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace sfumatrix {

// Labels of the given rectangles placed in order, each as near as it can be
// to where it asks to stand and within `bounds` where there is room, none
// overlapping one placed before it: a label with room keeps its place.
std::vector<QRectF> PlaceLabels(const std::vector<QRectF>& wanted, const QRectF& bounds);

// One value per map entry, 1..256 left to right, drawn over a strip of the
// map so that each column can be read against its colour. Hovering names
// the entry under the pointer, a click chooses it.
class EntryPlot : public QWidget {
    Q_OBJECT
public:
    enum class Style {
        Line, // a curve through the entries
        Dots, // a dot per entry in the entry's colour (for hue, which wraps)
        Bars, // a bar per entry, in the series' colour or the entry's
    };
    struct Series {
        std::array<double, kMapEntries> values{};
        QColor colour;          // invalid: each entry's own colour
        Style style = Style::Line;
    };

    EntryPlot(const QString& title, const QString& accessibleName, QWidget* parent = nullptr);

    void setMap(const MapTableType& map);
    void setSeries(std::vector<Series> series, double low, double high);
    // A dashed level line (the jump threshold).
    void setThreshold(std::optional<double> level);
    // Bars of these entries drawn as jumps; the largest, numbered, stronger still.
    void setMarks(std::vector<int> jumps, std::vector<int> largest);
    // Shown in place of the data while there is none.
    void setEmptyText(const QString& text);
    bool hasData() const { return !series_.empty(); }

    // The entry under a point of the widget; 0 outside the plot.
    int entryAt(QPoint point) const;
    // Where an entry's column is centred, for tests and tooltips.
    QPoint pointOf(int entry) const;
    // Where a value is drawn, and the value a height stands for (within the scale).
    double yOf(double value) const;
    double valueAt(double y) const;

    // A drawable plot lets the pointer draw its first series: a press that
    // moves draws the value under the pointer at each entry it passes, the
    // entries between two positions on the straight line between them. A
    // press that does not move stays a click.
    void setDrawable(bool drawable) { drawable_ = drawable; }
    // The entry chosen by the keyboard (Left, Right, Home, End); Up and Down
    // (with Shift, five times as far) draw its value by a hundredth of the scale.
    int keyboardEntry() const { return keyEntry_; }

    QSize sizeHint() const override { return {420, 170}; }
    // A pixel column for every entry, so that the pointer reaches each; a
    // window narrower than that scrolls.
    QSize minimumSizeHint() const override;

    static constexpr QColor kJumpColour{224, 112, 0};
    static constexpr QColor kLargestColour{176, 0, 32};

signals:
    void entryHovered(int entry); // 0 when the pointer leaves the plot
    void entryClicked(int entry);
    // Every value drawn since the drawing began, entry by entry, as it grows.
    void curveDrawn(const std::vector<std::pair<int, double>>& values);
    // The pointer let go (or a key's step made): the drawing is one change.
    void curveFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QRect plotArea() const;
    void drawTo(QPoint point);
    QColor entryColour(int entry) const;
    void drawSeries(QPainter& painter, const Series& series) const;

    QString title_;
    QString emptyText_;
    MapTableType map_{};
    std::vector<Series> series_;
    double low_ = 0;
    double high_ = 1;
    std::optional<double> threshold_;
    std::vector<int> jumps_;
    std::vector<int> largest_;
    int hovered_ = 0;
    bool drawable_ = false;
    std::optional<QPoint> pressedAt_;
    bool drawing_ = false;
    int lastEntry_ = 0;
    double lastValue_ = 0;
    std::vector<std::pair<int, double>> drawn_;
    int keyEntry_ = 0;
};

} // namespace sfumatrix
