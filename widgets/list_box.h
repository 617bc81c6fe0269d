// A list box of text lines, refilled in one batch.
#pragma once

#include <QListView>
#include <QStringListModel>

namespace sfumatrix {

// Text lines whose tooltip and accessible text are the whole line, however
// narrow the list that shows them.
class LineModel : public QStringListModel {
    Q_OBJECT
public:
    using QStringListModel::QStringListModel;
    QVariant data(const QModelIndex& index, int role) const override;
};

// A list box of text lines, refilled in one batch: a whole key list and map
// listing (over 500 lines) replaces the old one with a single model reset.
// A line wider than the list is never cut: the list scrolls sideways.
class ListBox : public QListView {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    void setLines(const QStringList& lines);
    void clear() { setLines({}); }
    int count() const { return static_cast<int>(model_.rowCount()); }
    QString line(int row) const;

private:
    LineModel model_;
};

} // namespace sfumatrix
