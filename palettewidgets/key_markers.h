// Arrows beside the colour bar, one per key of a positioned list.
#pragma once

#include "color_bar.h"

#include <QWidget>

#include <vector>

namespace sfumatrix {

// Small arrows beside the colour bar, one per key colour of a positioned
// list, at the height of its entry. Dragging a movable arrow reports where
// the pointer is; what that means for the key is the caller's business.
class KeyMarkers : public QWidget {
    Q_OBJECT
public:
    struct Marker {
        double y = 0; // in the widget's own coordinates
        bool movable = false;
        int entry = 1; // the map entry it stands for
    };

    // How far an arrow reaches above and below its height: the widget
    // stands this much beyond the bar at each end, so the first and the
    // last arrow are whole.
    static constexpr int kReach = 4;

    explicit KeyMarkers(QWidget* parent = nullptr);

    void setMarkers(std::vector<Marker> markers);
    const std::vector<Marker>& markers() const { return markers_; }

signals:
    // A movable marker was taken: a drag starts.
    void markerPressed(int key);
    // key: 1..n, the marker being dragged; y: the pointer's height.
    void markerDragged(int key, double y);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int movableMarkerNear(double y) const;
    std::vector<MarkRun> runs() const;

    std::vector<Marker> markers_;
    int dragged_ = 0; // the key being dragged, 0 for none
};

} // namespace sfumatrix
