#pragma once

#include "view.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace sfumatrix::fractal {

// Reading the numbers of a render request typed by a person: decimal point,
// no spaces, no "+", nothing after the number. Each reader gives nothing for
// text that is not exactly one number within its bounds.

// Sides of an image the preview and the batch tool draw: 1..8192 pixels.
inline constexpr int kLargestSide = 8192;
// Iteration limits: 1..1 000 000.
inline constexpr std::uint32_t kMostIterations = 1000000;
// Coordinates and widths beyond this are nowhere near the sets.
inline constexpr double kFarthest = 1000.0;

// "640x480".
std::optional<ImageSize> ParseImageSize(std::string_view text);
// "-0.75,0.1": a point of the plane, each part within +-kFarthest.
std::optional<Complex> ParsePoint(std::string_view text);
// A width of the plane: above 0, at most kFarthest.
std::optional<double> ParseViewWidth(std::string_view text);
// A decimal number in first..last.
std::optional<double> ParseDecimal(std::string_view text, double first, double last);
// A whole number in first..last.
std::optional<long long> ParseWhole(std::string_view text, long long first, long long last);
// "R,G,B": a colour, three whole numbers 0..255, as 0x00RRGGBB.
std::optional<std::uint32_t> ParseRgb(std::string_view text);

} // namespace sfumatrix::fractal
