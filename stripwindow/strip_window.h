#pragma once

#include "palette_state.h"
#include "positioned_keys.h"

#include <QMainWindow>

#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace sfumatrix {

class EntryStrip;
class KeyHandles;
class Platform;

// "Editor a striscia": the map as a strip of its 256 entries and the key
// colours as handles under it, to move, add, recolour and remove with the
// pointer or the keyboard. It only shows and asks: its owner edits the key
// list, each request as one step of the history, and shows it again.
// Modeless; Esc closes it; Ctrl+Z and Ctrl+Y reach the main window's history.
class StripWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit StripWindow(Platform& platform, QWidget* parent = nullptr);

    // Shows the window and brings it to the front; the first time where it
    // stood last, within the main window's screen.
    void showStrip();
    // The map, if there is one, and the keys a gradient through the key
    // list passes (none while the list has fewer than two); `even` when
    // they are where the even spacing puts them.
    void showKeys(const std::optional<MapTableType>& map, std::vector<PositionedKey> keys, bool even);
    // Key 1..n, the only one selected, current after the next showKeys.
    void selectKey(int key);

    EntryStrip* Strip = nullptr;
    KeyHandles* Handles = nullptr;
    QLabel* Status = nullptr;
    QPushButton* Close = nullptr;

signals:
    void moveRequested(const std::vector<int>& entries, bool continuing);
    void removeRequested(const std::vector<int>& keys, bool continuing);
    void colourRequested(int key);
    void insertRequested(int key);
    void addRequested(int entry);
    void undoRequested();
    void redoRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void describeCurrent();

    Platform& platform_;
    bool placed_ = false;
    bool even_ = false;
};

} // namespace sfumatrix
