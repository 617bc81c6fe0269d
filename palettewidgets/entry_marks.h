// Marks over the colour bar: the entry pointed at, a selected stretch.
#pragma once

#include <QWidget>

#include <optional>

namespace sfumatrix {

// Drawn over the colour bar, never taking a click: a thin line at the entry
// the pointer shows in the fractal preview, and a frame around a selected
// stretch of entries (a key segment). Entries 1..256, entry 1 at the top,
// in the bar's own band layout.
class EntryMarks : public QWidget {
    Q_OBJECT
public:
    explicit EntryMarks(QWidget* bar);

    void setPointed(std::optional<int> entry);
    void setSelection(std::optional<std::pair<int, int>> entries); // first and last, inclusive
    std::optional<int> pointed() const { return pointed_; }
    std::optional<std::pair<int, int>> selection() const { return selection_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<int> pointed_;
    std::optional<std::pair<int, int>> selection_;
};

} // namespace sfumatrix
