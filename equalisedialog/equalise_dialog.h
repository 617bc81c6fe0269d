#pragma once

// "Uniforma": the map made perceptually even, with its measure, whether it is
// a cycle, whether the preview's use weighs the entries, and whether the
// cycle is closed; the unevenness before and after, and the map on trial.

#include "equalisation.h"
#include "palette_state.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;

namespace sfumatrix {

class MapStrip;

class EqualiseDialog : public QDialog {
    Q_OBJECT
public:
    using Trial = std::function<void(const MapTableType&)>;
    // `use`: the preview's pixels per entry, when it has a picture.
    EqualiseDialog(const MapTableType& current, const std::optional<analysis::EntryUse>& use, Trial trial,
                   QWidget* parent = nullptr);

    // The equalised map; nullopt when the map has nothing to even out.
    const std::optional<MapTableType>& map() const { return equalised_; }

    QComboBox* Measure = nullptr;
    QCheckBox* Cyclic = nullptr;
    QCheckBox* WeighByUse = nullptr;
    QCheckBox* CloseCycle = nullptr;
    QLabel* Score = nullptr;
    MapStrip* Before = nullptr;
    MapStrip* After = nullptr;
    QDialogButtonBox* Buttons = nullptr;

private:
    void remake();
    analysis::EqualiseOptions options() const;

    MapTableType current_;
    std::optional<analysis::EntryUse> use_;
    std::optional<MapTableType> equalised_;
    Trial trial_;
};

} // namespace sfumatrix
