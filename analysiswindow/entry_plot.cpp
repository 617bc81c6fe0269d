/*
 * Draws one value per map entry over a strip of the map's own colours, and turns pointer and key
 * input over the plot into chosen, hovered or redrawn entries. The setters only store their data
 * and schedule a repaint. paintEvent then lays everything out from plotArea: title, strip, quarter
 * lines with axis values, series, threshold line, numbered labels of the largest steps (spread
 * apart by PlaceLabels) and the hover line. Pixels map to entries through entryAt and pointOf, and
 * heights to values through yOf and valueAt. A drag on a drawable plot collects values in drawn_
 * through drawTo, emitting curveDrawn on each move and curveFinished on release.
 */
#include "entry_plot.h"

#include <QApplication>
#include <QKeyEvent>

#include <QMouseEvent>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace sfumatrix {

namespace {

// The axis values are drawn right-aligned in the first kLeftMargin - 4 pixels, so this margin
// bounds their width.
constexpr int kLeftMargin = 44;
constexpr int kRightMargin = 14;
constexpr int kTopMargin = 20;
constexpr int kBottomMargin = 12; // the map strip under the plot
constexpr int kStripHeight = 7;

// Whole numbers once the scale is wide enough for decimals to be noise.
QString AxisText(double value, double span)
{
    // With a span of 100, the value 37.5 prints as "38". With a span of 1, the value 0.25 prints
    // as "0.25" and 3.0 prints as "3".
    if (span >= 20 || (value == std::floor(value) && std::abs(value) < 1e6))
        return QString::number(std::llround(value));
    return QLocale().toString(value, 'g', 3); // decimals as the program's language writes them
}

} // namespace

// Candidates are every pairing of the wanted x and y with positions flush against each placed
// label's left, right, top and bottom edges. With n labels placed, that makes (2n + 1)²
// candidates.
std::vector<QRectF> PlaceLabels(const std::vector<QRectF>& wanted, const QRectF& bounds)
{
    std::vector<QRectF> placed;
    placed.reserve(wanted.size());
    for (const QRectF& label : wanted) {
        // Where it asks, or against an edge of a label already placed: beside
        // the rightmost one there is always room, so a place is always found.
        std::vector<double> xs{label.x()};
        std::vector<double> ys{label.y()};
        for (const QRectF& other : placed) {
            xs.insert(xs.end(), {other.left() - label.width(), other.right()});
            ys.insert(ys.end(), {other.top() - label.height(), other.bottom()});
        }
        QRectF best;
        double bestCost = std::numeric_limits<double>::infinity();
        for (double x : xs)
            for (double y : ys) {
                // QRectF::intersects does not count shared edges, so a candidate flush against a
                // placed label is free.
                const QRectF candidate(QPointF(x, y), label.size());
                if (std::any_of(placed.begin(), placed.end(),
                                [&](const QRectF& other) { return other.intersects(candidate); }))
                    continue;
                // Out of bounds only when nothing within them is free.
                const double cost = std::hypot(x - label.x(), y - label.y())
                                    + (bounds.contains(candidate) ? 0.0 : 1e9);
                // Only a strictly lower cost replaces the best, so ties go to the earlier
                // candidate. For example, wanted (100, 20, 20×14) with (95, 20, 20×14) placed: ys
                // is {20, 6, 34}, (100, 20) overlaps, and (100, 6) costs 14 and wins over (100,
                // 34) at the same cost.
                if (cost < bestCost) {
                    bestCost = cost;
                    best = candidate;
                }
            }
        placed.push_back(best);
    }
    return placed;
}

EntryPlot::EntryPlot(const QString& title, const QString& accessibleName, QWidget* parent)
    : QWidget(parent), title_(title)
{
    setAccessibleName(accessibleName);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCursor(Qt::CrossCursor);
}

void EntryPlot::setMap(const MapTableType& map)
{
    map_ = map;
    update();
}

void EntryPlot::setSeries(std::vector<Series> series, double low, double high)
{
    series_ = std::move(series);
    low_ = low;
    // A scale with high not above low becomes one unit tall (5, 5 gives 5..6), so yOf and valueAt
    // never divide by zero.
    high_ = high > low ? high : low + 1;
    update();
}

void EntryPlot::setThreshold(std::optional<double> level)
{
    threshold_ = level;
    update();
}

void EntryPlot::setMarks(std::vector<int> jumps, std::vector<int> largest)
{
    jumps_ = std::move(jumps);
    largest_ = std::move(largest);
    update();
}

void EntryPlot::setEmptyText(const QString& text)
{
    emptyText_ = text;
    update();
}

// At the minimum width of 44 + 256 + 14 = 314, the plot area is 256 pixels wide: one column per
// entry.
QSize EntryPlot::minimumSizeHint() const { return {kLeftMargin + kMapEntries + kRightMargin, 80}; }

QRect EntryPlot::plotArea() const
{
    return rect().adjusted(kLeftMargin, kTopMargin, -kRightMargin, -kBottomMargin - kStripHeight);
}

int EntryPlot::entryAt(QPoint point) const
{
    const QRect area = plotArea();
    if (point.x() < area.left() || point.x() > area.right() || point.y() < area.top()
        || point.y() > rect().bottom())
        return 0;
    // With a width of 512, offsets 0 and 1 give entry 1 and offsets 2 and 3 give entry 2. The
    // clamp keeps the last column at 256.
    const int entry = (point.x() - area.left()) * kMapEntries / std::max(1, area.width()) + 1;
    return std::clamp(entry, 1, kMapEntries);
}

QPoint EntryPlot::pointOf(int entry) const
{
    // The middle of the pixels entryAt gives this entry: x - left from
    // ceil((entry - 1) w / 256) to ceil(entry w / 256) - 1.
    const QRect area = plotArea();
    const int w = std::max(1, area.width());
    const int first = ((entry - 1) * w + kMapEntries - 1) / kMapEntries;
    // Example: width 400, entry 2 gives first = 655/256 = 2 and last = 1055/256 - 1 = 3, so x =
    // left + 2. entryAt maps offsets 2 and 3 back to entry 2. Below 256 pixels an entry can own no
    // column, and max then uses first.
    const int last = std::max(first, (entry * w + kMapEntries - 1) / kMapEntries - 1);
    return {area.left() + (first + last) / 2, area.center().y()};
}

double EntryPlot::yOf(double value) const
{
    const QRect area = plotArea();
    // low_ lands on the bottom row and high_ on the top row, and values outside the scale stick to
    // those edges. With low 0, high 50 and height 101, the value 25 is drawn 50 rows up.
    const double t = std::clamp((value - low_) / (high_ - low_), 0.0, 1.0);
    return area.bottom() - t * (area.height() - 1);
}

double EntryPlot::valueAt(double y) const
{
    const QRect area = plotArea();
    const double t = std::clamp((area.bottom() - y) / std::max(1, area.height() - 1), 0.0, 1.0);
    return low_ + t * (high_ - low_);
}

void EntryPlot::drawTo(QPoint point)
{
    const QRect area = plotArea();
    // This uses the same arithmetic as entryAt but clamps instead of returning 0, so dragging past
    // either side keeps drawing the first or last entry.
    const int entry = std::clamp((point.x() - area.left()) * kMapEntries / std::max(1, area.width()) + 1, 1, kMapEntries);
    const double value = valueAt(point.y());
    // The first point of a drawing starts the line from itself, so it draws only its own entry.
    if (!drawing_) {
        lastEntry_ = entry;
        lastValue_ = value;
    }
    // Every entry from the last position to this one, on the line between.
    const int step = entry >= lastEntry_ ? 1 : -1;
    for (int e = lastEntry_;; e += step) {
        // From entry 10 at 0.2 to entry 13 at 0.5, entries 10, 11, 12 and 13 get 0.2, 0.3, 0.4 and
        // 0.5.
        const double t = entry == lastEntry_ ? 1.0 : static_cast<double>(e - lastEntry_) / (entry - lastEntry_);
        const double v = lastValue_ + (value - lastValue_) * t;
        // drawn_ holds at most one pair per entry. Going back over an entry overwrites its value
        // but keeps it where it was first drawn.
        const auto at = std::find_if(drawn_.begin(), drawn_.end(), [e](const auto& d) { return d.first == e; });
        if (at != drawn_.end())
            at->second = v;
        else
            drawn_.emplace_back(e, v);
        if (e == entry)
            break;
    }
    lastEntry_ = entry;
    lastValue_ = value;
    drawing_ = true;
    // Every move sends the whole drawing so far, not only the new entries.
    emit curveDrawn(drawn_);
}

QColor EntryPlot::entryColour(int entry) const
{
    const MapEntry& e = map_(entry);
    // The channels are clamped into 0..255, so QColor always gets valid components.
    return QColor(std::clamp<int>(e.R, 0, 255), std::clamp<int>(e.G, 0, 255), std::clamp<int>(e.B, 0, 255));
}

void EntryPlot::drawSeries(QPainter& painter, const Series& series) const
{
    const QRect area = plotArea();
    // This gives column centres in fractional pixels: entry 1 sits half an entry's width right of
    // the area's left edge.
    const auto xOf = [&](int entry) { return area.left() + (entry - 0.5) * area.width() / kMapEntries; };
    switch (series.style) {
    case Style::Line: {
        QPainterPath path;
        for (int entry = 1; entry <= kMapEntries; ++entry) {
            const QPointF p(xOf(entry), yOf(series.values[static_cast<std::size_t>(entry - 1)]));
            if (entry == 1)
                path.moveTo(p);
            else
                path.lineTo(p);
        }
        painter.setPen(QPen(series.colour, 1.6));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        break;
    }
    case Style::Dots:
        // A faint dark outline keeps dots in pale entry colours visible on the base colour.
        painter.setPen(QPen(QColor(0, 0, 0, 90), 0.6));
        for (int entry = 1; entry <= kMapEntries; ++entry) {
            painter.setBrush(series.colour.isValid() ? series.colour : entryColour(entry));
            painter.drawEllipse(QPointF(xOf(entry), yOf(series.values[static_cast<std::size_t>(entry - 1)])), 2.4, 2.4);
        }
        break;
    case Style::Bars:
        painter.setPen(Qt::NoPen);
        for (int entry = 1; entry <= kMapEntries; ++entry) {
            const int left = area.left() + (entry - 1) * area.width() / kMapEntries;
            const int right = area.left() + entry * area.width() / kMapEntries;
            const double top = yOf(series.values[static_cast<std::size_t>(entry - 1)]);
            QColor colour = series.colour.isValid() ? series.colour : entryColour(entry);
            // An entry both among the largest and a jump takes the largest's colour.
            if (std::find(largest_.begin(), largest_.end(), entry) != largest_.end())
                colour = kLargestColour;
            else if (std::find(jumps_.begin(), jumps_.end(), entry) != jumps_.end())
                colour = kJumpColour;
            // Each bar reaches down to the area's bottom row and is at least a pixel wide when the
            // area has fewer than 256 columns.
            painter.fillRect(QRectF(left, top, std::max(1, right - left), area.bottom() + 1 - top), colour);
        }
        break;
    }
}

void EntryPlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect area = plotArea();
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.fillRect(area, palette().color(QPalette::Base));

    QFont titleFont = font();
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(area.left(), 0, area.width(), kTopMargin), Qt::AlignLeft | Qt::AlignVCenter, title_);
    painter.setFont(font());

    // The map under the plot, entry by entry.
    const QRect strip(area.left(), rect().bottom() - kStripHeight - 1, area.width(), kStripHeight);
    for (int entry = 1; entry <= kMapEntries; ++entry) {
        const int left = strip.left() + (entry - 1) * strip.width() / kMapEntries;
        const int right = strip.left() + entry * strip.width() / kMapEntries;
        painter.fillRect(QRect(left, strip.top(), std::max(1, right - left), strip.height()), entryColour(entry));
    }

    if (series_.empty()) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(area.adjusted(8, 4, -8, -4), Qt::AlignCenter | Qt::TextWordWrap, emptyText_);
    } else {
        // Quarter lines with the axis values at the left.
        QFont small = font();
        // The axis font shrinks to 85% of the widget's font, but not below 6 points.
        small.setPointSizeF(std::max(6.0, font().pointSizeF() * 0.85));
        painter.setFont(small);
        // The five lines sit at low, a quarter, half, three quarters and high of the scale.
        for (int q = 0; q <= 4; ++q) {
            const double value = low_ + (high_ - low_) * q / 4.0;
            const double y = yOf(value);
            painter.setPen(QPen(palette().color(QPalette::Midlight), 1));
            painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(QRectF(0, y - 8, kLeftMargin - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                             AxisText(value, high_ - low_));
        }
        painter.setFont(font());
        painter.save();
        // The clip runs 3 pixels above the area so that dots of radius 2.4 at the highest value
        // are not cut in half.
        painter.setClipRect(area.adjusted(0, -3, 0, 1));
        for (const Series& series : series_)
            drawSeries(painter, series);
        painter.restore();
        if (threshold_) {
            painter.setPen(QPen(kJumpColour, 1, Qt::DashLine));
            painter.drawLine(QPointF(area.left(), yOf(*threshold_)), QPointF(area.right(), yOf(*threshold_)));
        }
        // The largest steps numbered above their bars; one beyond the scale
        // (the scale follows the ordinary steps) shows its value beside it.
        // Neighbouring steps would put their labels on one another: each
        // moves, if it must, to the nearest free place.
        painter.setPen(kLargestColour);
        std::vector<QRectF> wanted;
        std::vector<QString> texts;
        std::vector<Qt::Alignment> alignments;
        for (std::size_t rank = 0; rank < largest_.size(); ++rank) {
            const QPoint at = pointOf(largest_[rank]);
            // Labels read the first series, the one whose bars the marks colour.
            const double value = series_.front().values[static_cast<std::size_t>(largest_[rank] - 1)];
            if (value > high_) {
                texts.push_back(QStringLiteral("%1: %2").arg(rank + 1).arg(QLocale().toString(value, 'f', 1)));
                // Labels for values above the scale stack 14 pixels apart by rank from the top,
                // ending 4 pixels left of their column.
                wanted.emplace_back(at.x() - 84, area.top() + 2 + 14 * static_cast<double>(rank), 80, 14);
                alignments.push_back(Qt::AlignRight | Qt::AlignVCenter);
            } else {
                texts.push_back(QString::number(rank + 1));
                wanted.emplace_back(at.x() - 10, std::max<double>(area.top(), yOf(value) - 16), 20, 14);
                alignments.push_back(Qt::AlignCenter);
            }
        }
        // The bounds are the whole widget, so a crowded label may move into the margins.
        const std::vector<QRectF> labels = PlaceLabels(wanted, QRectF(rect()));
        for (std::size_t i = 0; i < labels.size(); ++i)
            painter.drawText(labels[i], alignments[i], texts[i]);
    }
    if (hovered_ > 0) {
        const int x = pointOf(hovered_).x();
        painter.setPen(QPen(QColor(0, 0, 0, 110), 1, Qt::DotLine));
        painter.drawLine(x, area.top(), x, strip.bottom());
    }
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}

void EntryPlot::mouseMoveEvent(QMouseEvent* event)
{
    if (pressedAt_ && (event->buttons() & Qt::LeftButton)) {
        const QPoint at = event->position().toPoint();
        // A drag starts only after the pointer travels the platform's drag distance from the
        // press. It begins at the press point, so the first segment runs from there.
        if (!drawing_ && (at - *pressedAt_).manhattanLength() >= QApplication::startDragDistance())
            drawTo(*pressedAt_);
        if (drawing_)
            drawTo(at);
    }
    const int entry = entryAt(event->position().toPoint());
    if (entry != hovered_) {
        hovered_ = entry;
        update();
    }
    // The entry is reported on every move, even when it has not changed.
    emit entryHovered(entry);
}

void EntryPlot::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (const int entry = entryAt(event->position().toPoint()); entry > 0) {
        // entryClicked goes out on every press inside the plot, including one that later becomes a
        // drag.
        emit entryClicked(entry);
        if (drawable_ && !series_.empty()) {
            pressedAt_ = event->position().toPoint();
            drawing_ = false;
            // Clearing here makes each curveDrawn report only the current press's drawing.
            drawn_.clear();
        }
    }
}

void EntryPlot::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool drew = drawing_;
    pressedAt_.reset();
    drawing_ = false;
    // A press that never moved far enough ends with no curveFinished.
    if (drew)
        emit curveFinished();
}

void EntryPlot::keyPressEvent(QKeyEvent* event)
{
    if (!drawable_ || series_.empty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Before any key, keyEntry_ is 0, which is taken as entry 1.
    const int entry = std::clamp(keyEntry_ > 0 ? keyEntry_ : 1, 1, kMapEntries);
    switch (event->key()) {
    case Qt::Key_Left: keyEntry_ = std::max(1, entry - 1); break;
    case Qt::Key_Right: keyEntry_ = std::min(kMapEntries, entry + 1); break;
    case Qt::Key_Home: keyEntry_ = 1; break;
    case Qt::Key_End: keyEntry_ = kMapEntries; break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        keyEntry_ = entry;
        // With a scale of 0..100 and a value of 40, Shift+Up draws 45. The result is clamped into
        // the scale.
        const double step = (high_ - low_) / 100.0 * ((event->modifiers() & Qt::ShiftModifier) ? 5 : 1);
        const double now = series_.front().values[static_cast<std::size_t>(entry - 1)];
        const double value = std::clamp(now + (event->key() == Qt::Key_Up ? step : -step), low_, high_);
        // A key step bypasses drawn_ and sends one pair, then finishes at once, so each press is a
        // change of its own.
        emit curveDrawn({{entry, value}});
        emit curveFinished();
        break;
    }
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Keyboard moves also move the hover line and report the entry, as the pointer does.
    hovered_ = keyEntry_;
    update();
    emit entryHovered(keyEntry_);
}

void EntryPlot::leaveEvent(QEvent*)
{
    hovered_ = 0;
    update();
    emit entryHovered(0);
}

} // namespace sfumatrix
