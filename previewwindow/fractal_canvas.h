#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace sfumatrix {

// The picture of the fractal, stretched over the whole widget (a coarse pass
// is smaller than the widget), and the mouse and keys that move the view:
// wheel to zoom at the pointer, drag to pan, double-click to centre,
// Ctrl+click to pick a point; + and - zoom at the middle, arrows pan.
class FractalCanvas : public QWidget {
    Q_OBJECT
public:
    explicit FractalCanvas(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    const QImage& image() const { return image_; }

    QSize sizeHint() const override { return {640, 480}; }

signals:
    // Positions are in the widget's pixels; factor above 1 zooms in.
    void zoomRequested(QPointF position, double factor);
    void panRequested(QPointF by);
    void centreRequested(QPointF position);
    void pointPicked(QPointF position);
    void resized();
    // The pointer over the picture, and leaving it.
    void pointerMoved(QPointF position);
    void pointerLeft();
    // Alt+click and Alt+double-click: an entry of the map taken by its place.
    void entryClicked(QPointF position);
    void entryDoubleClicked(QPointF position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QImage image_;
    bool dragging_ = false;
    QPointF lastDrag_;
};

} // namespace sfumatrix
