#pragma once

#include "palette_state.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace sfumatrix::formats {

// The colour of an X11 colour name, any case ("green", "NavyBlue", "Gray80",
// "darkorange3"), or none.
std::optional<MapEntry> X11Colour(std::string_view name);

// How many names without a number the table holds.
std::size_t X11ColourCount();

} // namespace sfumatrix::formats
