// The shared colouring model and its change signal.

#include "colouring_state.h"

namespace sfumatrix {

ColouringState::ColouringState(QObject* parent) : QObject(parent) { }

void ColouringState::setModel(const colouring::Model& model)
{
    // Setting an equal model emits nothing, so listeners such as the panel's showModel do not
    // redraw for a change that did not happen.
    if (model == model_)
        return;
    model_ = model;
    emit changed();
}

void ColouringState::setKeys(std::vector<colouring::Rgb8> keys)
{
    if (keys == keys_)
        return;
    keys_ = std::move(keys);
    emit changed();
}

colouring::Palette ColouringState::paletteFor(const MapTableType& map) const
{
    // Keys take over only with KF's table and at least kKfLeastKeys of them; an empty or shorter
    // list falls back to the map.
    if (model_.table == colouring::Table::kf && keys_.size() >= colouring::kKfLeastKeys)
        return colouring::KeysPalette(keys_);
    return colouring::MapPalette(map, model_.table);
}

} // namespace sfumatrix
