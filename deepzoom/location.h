#pragma once

// A deep-zoom location as Kalles Fraktaler gives it: the centre's real and
// imaginary parts as decimals of any length, the zoom (the view is 4/Zoom
// high) and the iteration limit, read from text with every bound checked
// before anything is allocated for it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sfumatrix::deepzoom {

// The bounds of a location. Each one keeps a request's memory and time
// within reach before any of it is spent.
inline constexpr std::size_t kMostCharacters = 100000; // in one number's text
inline constexpr double kFarthestCentre = 1000.0;      // |Re|, |Im| below this
inline constexpr std::int64_t kDeepestZoomPower = 100000; // Zoom < 10^this
inline constexpr std::int64_t kShallowestZoomPower = -3;  // Zoom >= 10^this
inline constexpr std::uint32_t kMostIterations = 10000000;
inline constexpr int kLargestSide = 8192;

// A decimal's shape, read without converting it: its sign, whether it is 0,
// and floor(log10 |x|) for a non-zero one.
struct DecimalShape {
    bool negative = false;
    bool zero = true;
    std::int64_t power = 0;
};
// [+-]digits[.digits][(e|E)[+-]digits], at least one digit before the
// exponent, at most kMostCharacters in all and an exponent of at most 9 digits.
std::optional<DecimalShape> ReadDecimalShape(std::string_view text);

struct Location {
    std::string re, im, zoom; // checked decimals, as given
    std::uint32_t iterations = 0;
    std::int64_t zoomPower = 0; // floor(log10 Zoom)
};

struct LocationResult {
    std::optional<Location> location;
    std::string reason; // in Italian, naming the bound, when refused
};

LocationResult ReadLocation(std::string_view re, std::string_view im, std::string_view zoom,
                            std::string_view iterations);

// Empty for a size the renderer takes, else why not.
std::string SizeRefusal(int width, int height);

// Bits of the reference orbit's arithmetic for a picture `height` pixels
// high: enough for the pixel spacing 4/(Zoom height), log2(Zoom) + 64 and a
// margin for the height.
long PrecisionBits(const Location& location, int height);

} // namespace sfumatrix::deepzoom
