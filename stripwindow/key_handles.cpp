#include "key_handles.h"

#include "entry_strip.h"
#include "strip_moves.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QRubberBand>

#include <algorithm>
#include <cmath>

namespace sfumatrix {

namespace {

constexpr int kHalfWidth = 5;
constexpr int kTip = 7;     // the arrow's height, pointing up at the strip
constexpr int kSwatch = 12; // the key's colour under it
constexpr int kRowHeight = kTip + kSwatch + 6;

} // namespace

KeyHandles::KeyHandles(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(tr("Colori chiave"));
    setAccessibleDescription(tr("Tab: colore chiave successivo; frecce: sposta di una voce, con Maiusc di otto; "
                                "Ins: aggiunge un colore a metà del tratto; Invio: cambia il colore; Canc: elimina"));
    band_ = new QRubberBand(QRubberBand::Rectangle, this);
}

QSize KeyHandles::sizeHint() const { return {EntryScale::minimumWidth() + 256, kRowHeight}; }
QSize KeyHandles::minimumSizeHint() const { return {EntryScale::minimumWidth(), kRowHeight}; }

void KeyHandles::setKeys(std::vector<PositionedKey> keys)
{
    keys_ = std::move(keys);
    selected_.resize(keys_.size(), 0);
    if (keys_.empty())
        current_ = 0;
    else
        current_ = std::clamp(current_, 1, static_cast<int>(keys_.size()));
    if (drag_ == Drag::Handles && dragFrom_.size() != keys_.size())
        drag_ = Drag::None; // the list changed under the drag
    setCurrent(current_);
    update();
}

void KeyHandles::selectKey(int key)
{
    if (selected_.size() < static_cast<std::size_t>(key))
        selected_.resize(static_cast<std::size_t>(key), 0);
    std::fill(selected_.begin(), selected_.end(), 0);
    if (key >= 1)
        selected_[static_cast<std::size_t>(key - 1)] = 1;
    current_ = key;
    update();
}

std::vector<int> KeyHandles::selection() const
{
    std::vector<int> keys;
    for (std::size_t i = 0; i < keys_.size() && i < selected_.size(); ++i)
        if (selected_[i])
            keys.push_back(static_cast<int>(i) + 1);
    return keys;
}

std::vector<int> KeyHandles::entries() const
{
    std::vector<int> e;
    for (const PositionedKey& k : keys_)
        e.push_back(k.position);
    return e;
}

QPoint KeyHandles::handleCentre(int key) const
{
    const double x = EntryScale{width()}.middle(keys_.at(static_cast<std::size_t>(key - 1)).position);
    return {static_cast<int>(std::lround(x)), kTip + kSwatch / 2};
}

QString KeyHandles::describe(int key) const
{
    const PositionedKey& k = keys_.at(static_cast<std::size_t>(key - 1));
    return tr("Chiave %1, voce %2, %3 %4 %5").arg(key).arg(k.position).arg(k.R).arg(k.G).arg(k.B);
}

void KeyHandles::setCurrent(int key)
{
    current_ = key;
    const QString name = key >= 1 ? describe(key) : tr("Colori chiave");
    if (name != accessibleName()) {
        setAccessibleName(name);
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    emit currentChanged(key);
    update();
}

int KeyHandles::handleAt(QPoint at) const
{
    if (at.y() < 0 || at.y() >= height())
        return 0;
    const EntryScale scale{width()};
    int nearest = 0;
    double distance = kHalfWidth + 1;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        const double d = std::abs(scale.middle(keys_[i].position) - at.x());
        // The one drawn on top (the later) wins a tie.
        if (d <= distance) {
            distance = d;
            nearest = static_cast<int>(i) + 1;
        }
    }
    return nearest;
}

bool KeyHandles::offRow(QPoint at) const { return at.y() < -kOffReach || at.y() >= height() + kOffReach; }

void KeyHandles::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const EntryScale scale{width()};
    const auto draw = [&](int key) {
        const PositionedKey& k = keys_[static_cast<std::size_t>(key - 1)];
        const double x = scale.middle(k.position);
        const bool selected = selected_[static_cast<std::size_t>(key - 1)] != 0;
        painter.setOpacity(selected && off_ ? 0.3 : 1.0);
        QPolygonF shape;
        shape << QPointF(x, 0.5) << QPointF(x + kHalfWidth, kTip) << QPointF(x + kHalfWidth, kTip + kSwatch)
              << QPointF(x - kHalfWidth, kTip + kSwatch) << QPointF(x - kHalfWidth, kTip);
        const auto channel = [](int c) { return std::clamp(c, 0, 255); };
        painter.setBrush(QColor(channel(k.R), channel(k.G), channel(k.B)));
        painter.setPen(selected ? QPen(palette().color(QPalette::Highlight), 2.5)
                                : QPen(palette().color(QPalette::WindowText), 1));
        painter.drawPolygon(shape);
        if (key == current_ && hasFocus()) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
            painter.drawRect(QRectF(x - kHalfWidth - 2, kTip + kSwatch + 2, 2 * kHalfWidth + 4, 3));
        }
    };
    for (int key = 1; key <= static_cast<int>(keys_.size()); ++key)
        if (!selected_[static_cast<std::size_t>(key - 1)] && key != current_)
            draw(key);
    for (int key = 1; key <= static_cast<int>(keys_.size()); ++key)
        if (selected_[static_cast<std::size_t>(key - 1)] && key != current_)
            draw(key);
    if (current_ >= 1 && current_ <= static_cast<int>(keys_.size()))
        draw(current_);
}

void KeyHandles::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    const bool adding = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    const int key = handleAt(at);
    event->accept();
    if (key == 0) {
        if (!adding)
            std::fill(selected_.begin(), selected_.end(), 0);
        drag_ = Drag::Band;
        bandFrom_ = at;
        bandBase_ = selected_;
        band_->setGeometry(QRect(at, QSize()));
        band_->show();
        update();
        return;
    }
    char& chosen = selected_[static_cast<std::size_t>(key - 1)];
    if (event->modifiers() & Qt::ControlModifier)
        chosen = !chosen;
    else if (adding)
        chosen = 1;
    else if (!chosen)
        selectKey(key);
    setCurrent(key);
    if (!chosen)
        return;
    drag_ = Drag::Handles;
    dragFrom_ = entries();
    pressedEntry_ = EntryScale{width()}.entryAt(at.x());
    lastDelta_ = 0;
    dragMoved_ = false;
    off_ = false;
}

void KeyHandles::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (drag_ == Drag::Band) {
        const QRect rect = QRect(bandFrom_, at).normalized();
        band_->setGeometry(rect.intersected(this->rect()));
        const EntryScale scale{width()};
        selected_ = bandBase_;
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            const double x = scale.middle(keys_[i].position);
            if (x >= rect.left() && x <= rect.right())
                selected_[i] = 1;
        }
        update();
        return;
    }
    if (drag_ != Drag::Handles)
        return;
    const bool off = offRow(at);
    if (off != off_) {
        off_ = off;
        update();
    }
    if (off_)
        return;
    const int delta = EntryScale{width()}.entryAt(at.x()) - pressedEntry_;
    if (delta == lastDelta_)
        return;
    lastDelta_ = delta;
    const std::vector<int> target = ShiftedEntries(dragFrom_, selection(), delta);
    if (target == entries())
        return;
    emit moveRequested(target, dragMoved_);
    dragMoved_ = true;
}

void KeyHandles::mouseReleaseEvent(QMouseEvent* event)
{
    const Drag ended = drag_;
    drag_ = Drag::None;
    band_->hide();
    if (ended == Drag::Handles && off_) {
        off_ = false;
        update();
        emit removeRequested(selection(), dragMoved_);
    }
    event->accept();
}

void KeyHandles::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    drag_ = Drag::None;
    band_->hide();
    const QPoint at = event->position().toPoint();
    if (const int key = handleAt(at))
        emit colourRequested(key);
    else
        emit addRequested(EntryScale{width()}.entryAt(at.x()));
    event->accept();
}

void KeyHandles::moveSelection(int delta)
{
    const std::vector<int> target = ShiftedEntries(entries(), selection(), delta);
    if (target != entries())
        emit moveRequested(target, false);
}

void KeyHandles::keyPressEvent(QKeyEvent* event)
{
    const int count = static_cast<int>(keys_.size());
    if (count == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int step = event->modifiers() & Qt::ShiftModifier ? 8 : 1;
    switch (event->key()) {
    case Qt::Key_Left:
        moveSelection(-step);
        break;
    case Qt::Key_Right:
        moveSelection(step);
        break;
    case Qt::Key_Home:
        selectKey(1);
        setCurrent(1);
        break;
    case Qt::Key_End:
        selectKey(count);
        setCurrent(count);
        break;
    case Qt::Key_Space:
        if (event->modifiers() & Qt::ControlModifier)
            selected_[static_cast<std::size_t>(current_ - 1)] ^= 1;
        else
            selectKey(current_);
        update();
        break;
    case Qt::Key_Insert:
        emit insertRequested(std::min(current_, count - 1));
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit colourRequested(current_);
        break;
    case Qt::Key_Delete:
        emit removeRequested(selection(), false);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void KeyHandles::contextMenuEvent(QContextMenuEvent* event)
{
    if (keys_.size() < 2)
        return;
    const int count = static_cast<int>(keys_.size());
    int key = current_;
    QPoint at = current_ >= 1 ? handleCentre(current_) : QPoint();
    if (event->reason() == QContextMenuEvent::Mouse) {
        // The segment under the pointer: the key at or before it starts it.
        const int entry = EntryScale{width()}.entryAt(event->pos().x());
        key = 1;
        while (key < count - 1 && keys_[static_cast<std::size_t>(key)].position <= entry)
            ++key;
        at = event->pos();
    }
    emit segmentMenuRequested(std::min(key, count - 1), mapToGlobal(at));
    event->accept();
}

bool KeyHandles::focusNextPrevChild(bool next)
{
    const int count = static_cast<int>(keys_.size());
    if (hasFocus() && count > 0 && (next ? current_ < count : current_ > 1)) {
        const int key = current_ + (next ? 1 : -1);
        selectKey(key);
        setCurrent(key);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void KeyHandles::focusInEvent(QFocusEvent* event)
{
    const int count = static_cast<int>(keys_.size());
    if (count > 0) {
        if (event->reason() == Qt::TabFocusReason)
            selectKey(1);
        else if (event->reason() == Qt::BacktabFocusReason)
            selectKey(count);
        else if (current_ < 1)
            selectKey(1);
        setCurrent(current_);
    }
    QWidget::focusInEvent(event);
}

} // namespace sfumatrix
