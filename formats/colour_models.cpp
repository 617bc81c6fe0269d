#include "colour_models.h"

#include <algorithm>
#include <cmath>

namespace sfumatrix::formats {

StopColour RgbOfHsv(double hue, double saturation, double value)
{
    double h = std::fmod(hue, 360.0);
    if (h < 0)
        h += 360.0;
    const double sixth = h / 60.0;
    const int i = std::min(5, static_cast<int>(std::floor(sixth)));
    const double f = sixth - i;
    const double v = value * 255.0;
    const double p = v * (1.0 - saturation);
    const double q = v * (1.0 - saturation * f);
    const double t = v * (1.0 - saturation * (1.0 - f));
    switch (i) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
    }
}

HsvColour HsvOfRgb(const StopColour& rgb)
{
    const double r = rgb.r / 255.0;
    const double g = rgb.g / 255.0;
    const double b = rgb.b / 255.0;
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    const double range = high - low;
    HsvColour hsv;
    hsv.value = high;
    if (high <= 0.0 || range <= 0.0)
        return hsv;
    hsv.saturation = range / high;
    double hue = 0;
    if (high == r)
        hue = (g - b) / range;
    else if (high == g)
        hue = 2.0 + (b - r) / range;
    else
        hue = 4.0 + (r - g) / range;
    hue *= 60.0;
    hsv.hue = hue < 0 ? hue + 360.0 : hue;
    return hsv;
}

StopColour RgbOfCmyk(double cyan, double magenta, double yellow, double black)
{
    const double paper = 255.0 * (1.0 - black);
    return {(1.0 - cyan) * paper, (1.0 - magenta) * paper, (1.0 - yellow) * paper};
}

namespace {

double LabInverse(double t)
{
    constexpr double delta = 6.0 / 29.0;
    return t > delta ? t * t * t : 3.0 * delta * delta * (t - 4.0 / 29.0);
}

double SrgbEncoded(double linear)
{
    const double c = std::clamp(linear, 0.0, 1.0);
    return 255.0 * (c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055);
}

} // namespace

StopColour RgbOfLab(double lightness, double a, double b)
{
    const double fy = (lightness + 16.0) / 116.0;
    const double x50 = 0.96422 * LabInverse(fy + a / 500.0);
    const double y50 = LabInverse(fy);
    const double z50 = 0.82521 * LabInverse(fy - b / 200.0);
    // Bradford, D50 to D65.
    const double x = 0.9555766 * x50 - 0.0230393 * y50 + 0.0631636 * z50;
    const double y = -0.0282895 * x50 + 1.0099416 * y50 + 0.0210077 * z50;
    const double z = 0.0122982 * x50 - 0.0204830 * y50 + 1.3299098 * z50;
    // XYZ (D65) to linear sRGB.
    const double r = 3.2404542 * x - 1.5371385 * y - 0.4985314 * z;
    const double g = -0.9692660 * x + 1.8760108 * y + 0.0415560 * z;
    const double bl = 0.0556434 * x - 0.2040259 * y + 1.0572252 * z;
    return {SrgbEncoded(r), SrgbEncoded(g), SrgbEncoded(bl)};
}

} // namespace sfumatrix::formats
