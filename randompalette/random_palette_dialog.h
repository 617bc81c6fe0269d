#pragma once

#include "palette_state.h"
#include "random_palette.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QGroupBox;
class QPushButton;
class QSpinBox;

namespace sfumatrix {

class MapStrip;
class SeedField;

// "Mappa casuale": the method, its settings and a seed make a map; every
// change makes it again and hands it to `trial`. The cosine terms shown are
// those the seed draws until one is typed over: from then on the typed
// terms are used, until the seed changes.
class RandomPaletteDialog : public QDialog {
    Q_OBJECT
public:
    using Trial = std::function<void(const MapTableType&)>;
    explicit RandomPaletteDialog(Trial trial, QWidget* parent = nullptr);

    design::RandomPaletteOptions options() const;
    const MapTableType& map() const { return map_; }

    // "Un'altra": a fresh seed.
    void drawAnother();

    QComboBox* Method = nullptr;
    QComboBox* Scheme = nullptr;
    QSpinBox* Keys = nullptr;
    QComboBox* Contour = nullptr;
    QGroupBox* CosineBox = nullptr;
    // Terms a, b, c, d (rows) for red, green and blue (columns).
    std::array<std::array<QDoubleSpinBox*, 3>, 4> Terms{};
    QCheckBox* Cyclic = nullptr;
    SeedField* Seed = nullptr;
    QPushButton* Another = nullptr;
    MapStrip* Strip = nullptr;
    QDialogButtonBox* Buttons = nullptr;

private:
    void showDrawnTerms();
    void enableForMethod();
    void remake();

    Trial trial_;
    MapTableType map_;
    bool termsTyped_ = false;
};

} // namespace sfumatrix
