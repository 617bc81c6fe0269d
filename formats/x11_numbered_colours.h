#pragma once

#include "palette_state.h"

#include <optional>
#include <string_view>

namespace sfumatrix::formats {

// The colour of an X11 numbered name in lower case: gray0 .. gray100 (and
// grey), or one of the four variants of a colour ("darkorange3"); none for
// any other name.
std::optional<MapEntry> X11NumberedColour(std::string_view name);

} // namespace sfumatrix::formats
