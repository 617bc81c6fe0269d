// The user's own colouring, kept in the program's settings between sessions.
#pragma once

#include "colouring_model.h"

#include <optional>

namespace sfumatrix {

// The colouring last saved as the user's own, if one was saved and reads as
// a valid model.
std::optional<colouring::Model> SavedCustomColouring();
void SaveCustomColouring(const colouring::Model& model);

} // namespace sfumatrix
