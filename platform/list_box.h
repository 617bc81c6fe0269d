#pragma once

#include <QListView>
#include <QStringListModel>

namespace sfumatrix {

// A list box of text lines, refilled in one batch: a whole key list and map
// listing (over 500 lines) replaces the old one with a single model reset.
class ListBox : public QListView {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    void setLines(const QStringList& lines);
    void clear() { setLines({}); }
    int count() const { return static_cast<int>(model_.rowCount()); }
    QString line(int row) const;

private:
    QStringListModel model_;
};

} // namespace sfumatrix
