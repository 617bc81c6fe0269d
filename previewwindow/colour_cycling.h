// The preview's colour cycling: its row above the picture and the clock that turns the map.
#pragma once

#include "colour_cycle.h"

#include <QCoreApplication>

#include <chrono>
#include <functional>

class QCheckBox;
class QComboBox;
class QMainWindow;
class QPushButton;
class QSpinBox;
class QTimer;
class QToolBar;

namespace sfumatrix {

class Platform;

// Turns the preview's rotation ("Rotazione colori") as time goes on, at the
// speed and in the direction its row shows, one step a frame of the screen.
class ColourCycling {
    Q_DECLARE_TR_FUNCTIONS(sfumatrix::FractalPreview) // the window's own texts
public:
    // Colour cycling reads the time here; tests put a clock of their own.
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // Puts the row at the top of `window`; `turned` recolours once the
    // cycle moved `rotation`, which it does without a signal.
    ColourCycling(QMainWindow& window, QSpinBox& rotation, Platform& platform, std::function<void()> turned);

    QToolBar* bar = nullptr;
    QCheckBox* toggle = nullptr; // Space toggles it too
    QSpinBox* speed = nullptr;
    QComboBox* direction = nullptr;
    QPushButton* saveAnimation = nullptr; // on the row, saved by the window

    void setClock(Clock clock);
    // Steps of the rotation to an entry of the map: 1, or 4 with KF's table.
    // The cycle turns whole entries at its speed.
    void setStepsPerEntry(int steps);
    // One frame of the cycle: the rotation the clock says now.
    void tick();
    // The speed and direction chosen.
    animation::ColourCycle cycle() const;

private:
    void buildRow(QMainWindow& window);
    void startOrStop(bool on);
    void anchor();

    QSpinBox& rotation_;
    Platform& platform_;
    std::function<void()> turned_;
    Clock clock_;
    int stepsPerEntry_ = 1;
    QTimer* timer_ = nullptr;
    // The rotation stood at anchorPosition_ (in entries) at anchorTime_.
    double anchorPosition_ = 0;
    std::chrono::steady_clock::time_point anchorTime_;
};

} // namespace sfumatrix
