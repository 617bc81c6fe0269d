#pragma once

#include "palette_state.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace sfumatrix::formats {

// The colour of an X11 colour name, any case ("green", "NavyBlue"), or none.
std::optional<MapEntry> X11Colour(std::string_view name);

// How many names the table holds.
std::size_t X11ColourCount();

} // namespace sfumatrix::formats
