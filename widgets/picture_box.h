// A picture box: a bordered drawing surface that keeps what was drawn.
#pragma once

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <utility>
#include <vector>

namespace sfumatrix {

// A picture box: a sunken single-line border around a drawing surface that
// keeps what was drawn in a backing image (in device pixels, so drawing stays
// crisp on high-DPI screens), survives being covered, and reports clicks with
// its index in a control array.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBorder = 2;

    explicit PictureBox(int index = 0, QWidget* parent = nullptr);

    int index() const { return index_; }

    // Clears the whole box to this 0x00BBGGRR colour.
    void setBackColor(std::uint32_t color);
    std::uint32_t backColor() const { return backColor_; }

    // Fills a rectangle given in the box's drawing units (origin at the
    // interior's top-left); whatever falls on the border is clipped.
    // Edges land on the nearest device pixel: no blending between bands.
    void fillRect(const QRectF& rect, std::uint32_t color);
    // Many rectangles in one go, in order.
    void fillRects(const std::vector<std::pair<QRectF, std::uint32_t>>& rects);

    // The backing image of the interior, in device pixels.
    const QImage& image() const { return image_; }
    // The colour shown at a point of the interior, in drawing units.
    std::uint32_t colorAt(QPoint interiorPoint) const;

signals:
    void clicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ensureImage();

    int index_;
    // A picture box's default background: the light grey of a button face.
    std::uint32_t backColor_ = 0xC0C0C0;
    QImage image_;
    bool pressed_ = false;
};

QColor ToQColor(std::uint32_t colorValue);
std::uint32_t ToColorValue(const QColor& color);

} // namespace sfumatrix
