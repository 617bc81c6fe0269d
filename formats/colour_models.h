#pragma once

#include "stop_sampling.h"

namespace sfumatrix::formats {

// Colours other programs store in other models, brought to RGB on the
// 0..255 scale (unrounded, possibly outside 0..255 for Lab).

// Hue in degrees (any value; taken around the circle), saturation and value 0..1.
StopColour RgbOfHsv(double hue, double saturation, double value);

struct HsvColour {
    double hue = 0; // 0..360, 0 for greys
    double saturation = 0;
    double value = 0;
};
HsvColour HsvOfRgb(const StopColour& rgb);

// Ink fractions 0..1: each channel is (1 - ink) * (1 - black).
StopColour RgbOfCmyk(double cyan, double magenta, double yellow, double black);

// CIE L*a*b* under D50 (L 0..100), adapted to D65 with the Bradford
// transform and given in sRGB with its transfer curve.
StopColour RgbOfLab(double lightness, double a, double b);

} // namespace sfumatrix::formats
