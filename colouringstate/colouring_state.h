#pragma once

// The colouring every picture window shows with: one model for the preview,
// the colouring panel and an opened EXR picture, with the KF key colours a
// .kfr brought, so that a change made in one place reaches them all.

#include "colouring.h"

#include <QObject>

#include <vector>

namespace sfumatrix {

class ColouringState : public QObject {
    Q_OBJECT
public:
    explicit ColouringState(QObject* parent = nullptr);

    const colouring::Model& model() const { return model_; }
    // Emits changed() when the model differs from the one held.
    void setModel(const colouring::Model& model);

    // KF's table made from these keys (2..1024, a .kfr's Colors) instead of
    // the map's entries; empty: from the map.
    const std::vector<colouring::Rgb8>& keys() const { return keys_; }
    void setKeys(std::vector<colouring::Rgb8> keys);

    // The palette for painting the model's table: the keys' KF table when
    // keys are held and the table is KF's, else made from `map`.
    colouring::Palette paletteFor(const MapTableType& map) const;

signals:
    void changed();

private:
    colouring::Model model_;
    std::vector<colouring::Rgb8> keys_;
};

} // namespace sfumatrix
