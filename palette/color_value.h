#pragma once

// Colours packed into one 24-bit number, the form the windows pass them in.

#include <algorithm>
#include <cstdint>

namespace sfumatrix {

// Light grey 0xC0C0C0: an empty cell, a colour bar with nothing to show.
inline constexpr std::uint32_t kLightGrey = 0xC0C0C0; // 12632256

// 24-bit colour value R + 256 G + 65536 B (red in the low byte). Components
// above 255 (possible only in a loaded file) count as 255.
constexpr std::uint32_t ColorValue(int r, int g, int b)
{
    auto clamp = [](int c) { return static_cast<std::uint32_t>(std::clamp(c, 0, 255)); };
    return clamp(r) | (clamp(g) << 8) | (clamp(b) << 16);
}

constexpr int RedOf(std::uint32_t c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(std::uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(std::uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }

} // namespace sfumatrix
