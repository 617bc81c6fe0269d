// The row of handles under the strip, one per key colour at its entry.
#pragma once

#include "positioned_keys.h"

#include <QPoint>
#include <QWidget>

#include <vector>

class QRubberBand;

namespace sfumatrix {

// One handle per key, at the entry where the key stands. The row keeps a
// selection and a current key and turns the pointer and the keyboard into
// requests; what they do to the key list is the window owner's business.
//   click: selects; Shift or Ctrl+click: adds or takes away; dragging over
//   the empty row: a rubber band; dragging a handle: moves the selection by
//   whole entries; dragged off the row: removes it; double-click: colour.
//   Tab and Shift+Tab: the next and the previous key; arrows: one entry,
//   Shift+arrows: eight; Ins: a key midway in the current key's segment;
//   Enter: colour; Del: removes the selection.
class KeyHandles : public QWidget {
    Q_OBJECT
public:
    // How far beyond the row, above or below, a dragged handle is taken off.
    static constexpr int kOffReach = 32;

    explicit KeyHandles(QWidget* parent = nullptr);

    // The keys shown; the selection and the current key stay where they can.
    void setKeys(std::vector<PositionedKey> keys);
    const std::vector<PositionedKey>& keys() const { return keys_; }
    // Selects key 1..n alone and makes it current.
    void selectKey(int key);
    // Selected keys, in order.
    std::vector<int> selection() const;
    int currentKey() const { return current_; }
    // The middle of key 1..n's handle, in the row's coordinates.
    QPoint handleCentre(int key) const;
    // What a screen reader says of key 1..n: "Chiave N, voce E, R G B".
    QString describe(int key) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The keys should stand at these entries (one per key); `continuing` for
    // each move of one drag after the first.
    void moveRequested(const std::vector<int>& entries, bool continuing);
    // The keys should go; `continuing` when a drag that moved them took them off the row.
    void removeRequested(const std::vector<int>& keys, bool continuing);
    void colourRequested(int key);
    // A key midway between key and key + 1.
    void insertRequested(int key);
    void addRequested(int entry);
    // The segment key starts was asked for its menu, at this global point.
    void segmentMenuRequested(int key, QPoint at);
    // The current key changed, or what it shows.
    void currentChanged(int key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    int handleAt(QPoint at) const; // 0 for none
    std::vector<int> entries() const;
    void setCurrent(int key);
    void moveSelection(int delta);
    bool offRow(QPoint at) const;

    std::vector<PositionedKey> keys_;
    std::vector<char> selected_; // [key - 1]
    int current_ = 0;
    // A drag: the entries when it began, the entry first pressed, and whether it moved yet.
    enum class Drag { None, Handles, Band };
    Drag drag_ = Drag::None;
    std::vector<int> dragFrom_;
    int pressedEntry_ = 0;
    int lastDelta_ = 0;
    bool dragMoved_ = false;
    bool off_ = false;
    QPoint bandFrom_;
    QRubberBand* band_ = nullptr;
    std::vector<char> bandBase_;
};

} // namespace sfumatrix
