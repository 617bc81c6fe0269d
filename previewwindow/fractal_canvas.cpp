/*
 * A widget that paints the latest image stretched over its whole area and turns wheel, mouse and
 * key input into signals carrying positions in widget pixels; it moves no view itself. A left
 * press without modifiers starts a drag held in dragging_ and lastDrag_. Each move then emits the
 * step since the last event, and the left release ends the drag. Ctrl and Alt give clicks and
 * double-clicks other meanings.
 */
#include "fractal_canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace sfumatrix {

namespace {

// One notch of the wheel (120 eighths of a degree) zooms by this much.
constexpr double kZoomPerNotch = 1.25;
// A key press pans by this share of the picture.
constexpr double kPanShare = 0.1;

} // namespace

FractalCanvas::FractalCanvas(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Every paint covers all pixels, with black or with the image, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(160, 120);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true); // the entry under the pointer follows it
}

void FractalCanvas::setImage(const QImage& image)
{
    image_ = image;
    update();
}

void FractalCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (image_.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // A coarse pass is smaller: its pixels become blocks, not a blur.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), image_);
}

void FractalCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit resized();
}

void FractalCanvas::wheelEvent(QWheelEvent* event)
{
    // Two notches up (240) give 1.25 squared, 1.5625; one notch down gives 0.8. A purely sideways
    // scroll gives 0 and emits nothing, yet is still accepted below.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0.0)
        emit zoomRequested(event->position(), std::pow(kZoomPerNotch, notches));
    event->accept();
}

void FractalCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Ctrl is tested before Alt, so Ctrl+Alt+click picks a point.
    if (event->modifiers() & Qt::ControlModifier) {
        emit pointPicked(event->position());
        return;
    }
    if (event->modifiers() & Qt::AltModifier) {
        emit entryClicked(event->position());
        return;
    }
    dragging_ = true;
    lastDrag_ = event->position();
    setCursor(Qt::ClosedHandCursor);
}

void FractalCanvas::mouseMoveEvent(QMouseEvent* event)
{
    emit pointerMoved(event->position());
    if (!dragging_)
        return;
    // The step is measured from the previous move, not from the press, so each panRequested is
    // relative.
    const QPointF by = event->position() - lastDrag_;
    lastDrag_ = event->position();
    if (!by.isNull())
        emit panRequested(by);
}

void FractalCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && dragging_) {
        dragging_ = false;
        setCursor(Qt::CrossCursor);
    }
}

void FractalCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Here Alt is tested first, so Ctrl+Alt+double-click takes an entry, while Ctrl alone emits
    // nothing.
    if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::AltModifier)) {
        emit entryDoubleClicked(event->position());
        return;
    }
    if (event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ControlModifier))
        emit centreRequested(event->position());
}

void FractalCanvas::keyPressEvent(QKeyEvent* event)
{
    const QPointF middle(width() / 2.0, height() / 2.0);
    const double stepX = width() * kPanShare;
    const double stepY = height() * kPanShare;
    switch (event->key()) {
    case Qt::Key_Plus: emit zoomRequested(middle, 2.0); break;
    case Qt::Key_Minus: emit zoomRequested(middle, 0.5); break;
    // Left pans like dragging right: on a canvas 640 pixels wide it emits +64 in x.
    case Qt::Key_Left: emit panRequested({stepX, 0}); break;
    case Qt::Key_Right: emit panRequested({-stepX, 0}); break;
    case Qt::Key_Up: emit panRequested({0, stepY}); break;
    case Qt::Key_Down: emit panRequested({0, -stepY}); break;
    // Unhandled keys go to QWidget, which passes them on to the parent, and return before being
    // accepted.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void FractalCanvas::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    emit pointerLeft();
}

} // namespace sfumatrix
