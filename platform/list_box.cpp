#include "list_box.h"

namespace sfumatrix {

ListBox::ListBox(QWidget* parent)
    : QListView(parent)
{
    setModel(&model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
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
