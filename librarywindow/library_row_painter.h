#pragma once

#include <QStyledItemDelegate>

namespace sfumatrix {

// Draws a row of the library: the star (with the favourite's number), the
// 256 entries as a strip, the name, and below it the format and the file. A
// click on the star asks for it to be toggled.
class LibraryRowPainter : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // Where the star of a row drawn in `rowRect` lies.
    static QRect starRect(const QRect& rowRect);

signals:
    void starClicked(const QModelIndex& index);
};

} // namespace sfumatrix
