#pragma once

namespace sfumatrix {

inline constexpr const char* kVersionText = "Sfumatrix - Versione 1.2";

} // namespace sfumatrix
