#include "library_row_painter.h"

#include "library_rows.h"
#include "palette_state.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace sfumatrix {

namespace {

constexpr int kStarWidth = 34;
constexpr int kStripWidth = 192;
constexpr int kMargin = 4;

QRect StripRect(const QRect& row)
{
    return QRect(row.left() + kStarWidth, row.top() + kMargin, kStripWidth, row.height() - 2 * kMargin);
}

void PaintStrip(QPainter* painter, const QRect& strip, const MapTableType& map)
{
    for (int entry = 1; entry <= kMapEntries; ++entry) {
        const int left = strip.left() + (entry - 1) * strip.width() / kMapEntries;
        const int right = strip.left() + entry * strip.width() / kMapEntries;
        const MapEntry& e = map(entry);
        const auto channel = [](int c) { return std::clamp(c, 0, 255); };
        painter->fillRect(QRect(left, strip.top(), std::max(1, right - left), strip.height()),
                          QColor(channel(e.R), channel(e.G), channel(e.B)));
    }
}

} // namespace

QRect LibraryRowPainter::starRect(const QRect& rowRect)
{
    return QRect(rowRect.left(), rowRect.top(), kStarWidth, rowRect.height());
}

QSize LibraryRowPainter::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    const int line = option.fontMetrics.lineSpacing();
    return QSize(kStarWidth + kStripWidth + 320, std::max(2 * line + 2 * kMargin, 32));
}

void LibraryRowPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem base = option;
    initStyleOption(&base, index);
    base.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &base, painter, widget);

    painter->save();
    const bool readable = index.data(LibraryRows::ReadableRole).toBool();
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = readable ? QPalette::Normal : QPalette::Disabled;
    const QColor text = option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);

    const int favourite = index.data(LibraryRows::FavouriteRole).toInt();
    painter->setPen(text);
    const QString star = favourite > 0 ? QStringLiteral("★") + (favourite <= 9 ? QString::number(favourite) : QString())
                                       : QStringLiteral("☆");
    painter->drawText(starRect(option.rect), Qt::AlignCenter, star);

    const QRect strip = StripRect(option.rect);
    if (const auto map = index.data(LibraryRows::MapRole).value<quintptr>())
        PaintStrip(painter, strip, *reinterpret_cast<const MapTableType*>(map));
    else
        painter->fillRect(strip, QBrush(option.palette.color(QPalette::Mid), Qt::BDiagPattern));
    painter->setPen(option.palette.color(QPalette::Mid));
    painter->drawRect(strip.adjusted(0, 0, -1, -1));

    const QRect words(strip.right() + 2 * kMargin, option.rect.top() + kMargin,
                      option.rect.right() - strip.right() - 3 * kMargin, option.rect.height() - 2 * kMargin);
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(text);
    const QFontMetrics boldMetrics(bold);
    const QString name = index.data(Qt::DisplayRole).toString();
    painter->drawText(words, Qt::AlignLeft | Qt::AlignTop, boldMetrics.elidedText(name, Qt::ElideRight, words.width()));

    painter->setFont(option.font);
    const QString file = index.data(LibraryRows::FileRole).toString();
    QString detail;
    if (readable) {
        detail = index.data(LibraryRows::FormatRole).toString() + QStringLiteral(" · ") + file;
        const int keys = index.data(LibraryRows::KeysRole).toInt();
        if (keys >= 0)
            detail += tr(" · %1 colori chiave").arg(keys);
    } else {
        detail = file + QStringLiteral(" · ") + index.data(Qt::ToolTipRole).toString();
    }
    painter->drawText(words, Qt::AlignLeft | Qt::AlignBottom,
                      option.fontMetrics.elidedText(detail, Qt::ElideMiddle, words.width()));
    painter->restore();
}

bool LibraryRowPainter::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && starRect(option.rect).contains(mouse->position().toPoint())) {
            emit starClicked(index);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

} // namespace sfumatrix
