// The dialog that places the keys of a positioned list by the keyboard.
#pragma once

#include "dialogs.h"

#include <QDialog>

#include <vector>

class QSpinBox;

namespace sfumatrix {

// The keyboard's way to place the keys of a positioned list: one row per
// key with its colour and a spin box for its entry. The first and the last
// key stay at 1 and 256; each other entry is kept strictly between its
// neighbours' as they change.
class KeyPositionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit KeyPositionsDialog(const std::vector<KeyPositionRow>& rows, QWidget* parent = nullptr);

    std::vector<int> entries() const;
    QSpinBox* entryBox(int key) const; // key 1..n

private:
    void keepBetweenNeighbours();

    std::vector<QSpinBox*> boxes_;
};

} // namespace sfumatrix
