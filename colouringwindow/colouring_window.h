// "Colorazione": the panel that holds the colouring every picture window shows.
#pragma once

#include "colouring_model.h"

#include <QMainWindow>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;

namespace sfumatrix {

class ColouringState;
class Platform;

// The whole colouring model on one panel: a preset, the escape radius, the
// count, the transfer, the iterations per step and the rotation (sliders that
// follow the pointer, with spin boxes for exact values), the table, the
// blend, KF's dither and the colour inside. Every change goes to the shared
// state at once, so the pictures recolour as the controls move; a change made
// elsewhere (the preview's own controls) shows here. Settings that are
// neither preset are the user's own, remembered for the next session. A main
// window of its own, modeless; Esc closes it.
class ColouringWindow : public QMainWindow {
    Q_OBJECT
public:
    ColouringWindow(ColouringState& colouring, Platform& platform, QWidget* parent = nullptr);

    // Shows the window and brings it to the front; the first time where it
    // stood last, within the main window's screen.
    void showPanel();

    // The presets, in the order of Preset.
    enum PresetChoice { mapsPreset, kfPreset, customPreset };

    // Controls.
    QComboBox* Preset = nullptr;
    QDoubleSpinBox* Radius = nullptr;
    QComboBox* CountChoice = nullptr;
    QComboBox* TransferChoice = nullptr;
    QSlider* DensitySlider = nullptr;
    QDoubleSpinBox* Density = nullptr;
    QSlider* OffsetSlider = nullptr;
    QSpinBox* Offset = nullptr;
    QComboBox* TableChoice = nullptr;
    QCheckBox* Blend = nullptr;
    QCheckBox* Dither = nullptr;
    QCheckBox* OwnInterior = nullptr;
    QPushButton* InteriorColour = nullptr;
    QLabel* InteriorSwatch = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void connectControls();
    // The controls show the state's model.
    void showModel();
    // A control changed: the model it makes goes to the state.
    void edited();
    void choosePreset(int index);
    void chooseInterior();
    colouring::Model modelFromControls() const;

    ColouringState& colouring_;
    Platform& platform_;
    bool showing_ = false; // the controls being set from the model
    bool placed_ = false;
};

} // namespace sfumatrix
