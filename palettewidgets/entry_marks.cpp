// The marks over the colour bar, drawn in the bar's band layout.
#include "entry_marks.h"

#include "color_bar.h"
#include "picture_box.h"

#include <QEvent>
#include <QPainter>

namespace sfumatrix {

// The marks cover the whole bar but pass mouse events through to it. They stay hidden until a
// pointed entry or a selection is set.
EntryMarks::EntryMarks(QWidget* bar) : QWidget(bar)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(bar->rect());
    setAccessibleName(tr("Voce indicata nell'anteprima frattale"));
    bar->installEventFilter(this); // follows the bar's size
    hide();
}

// Setting the same entry again returns without a repaint. The widget is shown while either mark is
// set.
void EntryMarks::setPointed(std::optional<int> entry)
{
    if (entry == pointed_)
        return;
    pointed_ = entry;
    setAccessibleDescription(pointed_ ? tr("Voce %1").arg(*pointed_) : QString());
    setVisible(pointed_ || selection_);
    update();
}

void EntryMarks::setSelection(std::optional<std::pair<int, int>> entries)
{
    if (entries == selection_)
        return;
    selection_ = entries;
    setVisible(pointed_ || selection_);
    update();
}

// On each resize of the bar, the marks are refitted to it. The base filter's result is returned,
// so the bar still handles the event.
bool EntryMarks::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void EntryMarks::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const auto outer = static_cast<float>(height());
    const double border = PictureBox::kBorder;
    const QRectF interior = QRectF(rect()).adjusted(border, border, -border, -border);
    painter.setClipRect(interior);
    // Black and white together show on every colour of a map.
    if (selection_) {
        // A default map table is passed; only the bands' top and bottom are read. Selection
        // entries are 1-based, first through second, and both ends are included.
        const auto bands = ColorBarBands(MapTableType{}, outer);
        const double top = border + bands[static_cast<std::size_t>(selection_->first - 1)].top;
        const double bottom = border + bands[static_cast<std::size_t>(selection_->second - 1)].bottom;
        // The half-pixel offset puts the 1-pixel pen on whole pixel rows. The white dashes are
        // drawn over a solid black frame.
        const QRectF frame(interior.left() + 0.5, top + 0.5, interior.width() - 1, bottom - top - 1);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(frame);
        painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
        painter.drawRect(frame);
    }
    if (pointed_) {
        // A 3-pixel black band with a 1-pixel white line at its centre marks the entry's middle
        // row.
        const double y = border + EntryMiddle(*pointed_, outer);
        painter.fillRect(QRectF(interior.left(), y - 1.5, interior.width(), 3), Qt::black);
        painter.fillRect(QRectF(interior.left(), y - 0.5, interior.width(), 1), Qt::white);
    }
}

} // namespace sfumatrix
