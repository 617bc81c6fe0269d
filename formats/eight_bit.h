#pragma once

#include <algorithm>
#include <cstdint>

namespace sfumatrix::formats {

// The 0..255 byte other programs store for a map component. Components above
// 255 (possible only in a loaded .map) count as 255, as they do on screen.
constexpr std::uint8_t EightBit(std::int16_t component)
{
    return static_cast<std::uint8_t>(std::clamp<int>(component, 0, 255));
}

} // namespace sfumatrix::formats
