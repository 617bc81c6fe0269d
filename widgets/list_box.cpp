// The list box: whole lines as tooltips, one model reset per refill.
#include "list_box.h"

namespace sfumatrix {

QVariant LineModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole)
        role = Qt::DisplayRole;
    return QStringListModel::data(index, role);
}

ListBox::ListBox(QWidget* parent)
    : QListView(parent)
{
    setModel(&model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lines differ in width: the sideways extent must be the widest one's.
    setUniformItemSizes(false);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void ListBox::setLines(const QStringList& lines)
{
    model_.setStringList(lines);
}

QString ListBox::line(int row) const
{
    return model_.data(model_.index(row), Qt::DisplayRole).toString();
}

} // namespace sfumatrix
