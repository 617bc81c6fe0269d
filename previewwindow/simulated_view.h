// The preview's simulated view: the map as a deficiency of colour vision shows it.
#pragma once

#include "palette_state.h"

#include <QCoreApplication>

#include <functional>

class QComboBox;
class QSpinBox;
class QStatusBar;
class QWidget;

namespace sfumatrix {

// The choice of view on the right of the status line, and the map it makes
// of the one the window shows. Only a way of looking: exports take the map.
class SimulatedView {
    Q_DECLARE_TR_FUNCTIONS(sfumatrix::FractalPreview) // the window's own texts
public:
    // `map` is the window's map, read again on update(); `changed` recolours
    // after a new choice.
    SimulatedView(QStatusBar& statusBar, const MapTableType& map, std::function<void()> changed);

    QWidget* bar = nullptr;
    QComboBox* choice = nullptr;
    QSpinBox* severity = nullptr;

    // Simulates the window's map again, after it changed.
    void update();
    // The map as the chosen view shows it: the map itself when "Normale".
    const MapTableType& viewed() const { return viewed_; }

private:
    const MapTableType& map_;
    MapTableType viewed_;
};

} // namespace sfumatrix
