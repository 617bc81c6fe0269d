#pragma once

#include "image_palette.h"

#include <QImage>
#include <QWidget>

#include <optional>
#include <vector>

namespace sfumatrix {

// The picture scaled to fit, centred, and the path drawn on it: a click adds
// a point, a double-click or Enter ends the path (the next click begins a
// new one), Backspace takes the last point away, Esc clears the path.
// Points are in the picture's own pixels (pixel (x, y) centred at (x, y)).
class ImageCanvas : public QWidget {
    Q_OBJECT
public:
    explicit ImageCanvas(QWidget* parent = nullptr);

    // `shown` may be a smaller copy of a picture of `size` pixels.
    void setImage(const QImage& shown, QSize size);
    void setPathEnabled(bool enabled);

    const std::vector<design::PathPoint>& path() const { return path_; }
    bool pathEnded() const { return ended_; }
    // The picture's point under a place of the widget; nothing off the picture.
    std::optional<design::PathPoint> pointAt(QPointF place) const;
    // Where the picture stands in the widget.
    QRectF imageRect() const;

    QSize sizeHint() const override { return {480, 360}; }

signals:
    void pathChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointF placeOf(const design::PathPoint& point) const;

    QImage shown_;
    QSize size_;
    bool pathEnabled_ = true;
    std::vector<design::PathPoint> path_;
    bool ended_ = false;
};

} // namespace sfumatrix
