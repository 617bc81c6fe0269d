// "Salva animazione GIF": the settings of the colour cycle's animated GIF.
#pragma once

#include "dialogs.h"

#include <QDialog>

class QLabel;
class QSpinBox;

namespace sfumatrix {

// "Salva animazione GIF": the size of the picture, how many frames one full
// cycle is cut into and how long each stays.
class CycleGifDialog : public QDialog {
    Q_OBJECT
public:
    CycleGifDialog(const CycleGifSettings& initial, bool smooth, QWidget* parent = nullptr);

    CycleGifSettings settings() const;

    QSpinBox* Width = nullptr;
    QSpinBox* Height = nullptr;
    QSpinBox* Frames = nullptr;
    QSpinBox* Delay = nullptr;
    QLabel* Note = nullptr;

private:
    void describeLength();

    QLabel* length_ = nullptr;
};

} // namespace sfumatrix
