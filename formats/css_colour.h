#pragma once

// The CSS colour values SVG files give their stop colours in.

#include <optional>
#include <string_view>

namespace sfumatrix::formats {

// A colour on the 0..255 scale per channel, fractions kept.
struct RgbColour {
    double r = 0;
    double g = 0;
    double b = 0;
    friend bool operator==(const RgbColour&, const RgbColour&) = default;
};

// A CSS colour value as SVG files use it: one of the 148 named colours,
// #rgb, #rgba, #rrggbb, #rrggbbaa, rgb()/rgba() with numbers or percentages,
// hsl()/hsla() (hue in degrees, or with deg, grad, rad or turn), or
// currentColor, which the caller resolves. Alpha is read past and ignored;
// channels are clamped to 0..255. nullopt when the text is none of these.
struct CssColour {
    RgbColour rgb;
    bool isCurrentColour = false;
};
std::optional<CssColour> ParseCssColour(std::string_view text);

} // namespace sfumatrix::formats
