#pragma once

#include "adjustment.h"
#include "palette_state.h"

#include <QDialog>

#include <functional>

class QDialogButtonBox;
class QDoubleSpinBox;
class QPushButton;
class QSlider;

namespace sfumatrix {

class MapStrip;

// "Regola i colori": each setting a slider with a number field beside it,
// the two kept in step; every change adjusts the map it opened on again and
// hands the result to `trial`. The strips show the map before and after.
class ColorAdjustDialog : public QDialog {
    Q_OBJECT
public:
    using Trial = std::function<void(const MapTableType&)>;
    ColorAdjustDialog(const MapTableType& current, Trial trial, QWidget* parent = nullptr);

    design::Adjustment adjustment() const;
    const MapTableType& map() const { return adjusted_; }

    // "Valori iniziali": every setting back to the one that changes nothing.
    void resetValues();

    // A slider position for each value and back: linear, or logarithmic for gamma.
    struct Scale {
        std::function<int(double)> position;
        std::function<double(int)> value;
    };
    // One setting: a slider and the field that holds its value.
    struct Setting {
        QSlider* slider = nullptr;
        QDoubleSpinBox* field = nullptr;
    };
    Setting Hue, Chroma, Lightness, Contrast, Gamma;
    QPushButton* Reset = nullptr;
    MapStrip* Before = nullptr;
    MapStrip* After = nullptr;
    QDialogButtonBox* Buttons = nullptr;

private:
    Setting makeSetting(const QString& name, double lowest, double highest, double initial, int decimals,
                        const Scale& scale);
    void remake();

    MapTableType current_;
    MapTableType adjusted_;
    Trial trial_;
    bool resetting_ = false;
};

} // namespace sfumatrix
