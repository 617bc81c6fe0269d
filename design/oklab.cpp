#include "oklab.h"

#include <algorithm>
#include <cmath>

namespace sfumatrix::design {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kGamutTolerance = 1e-7;

double Channel(std::int16_t component)
{
    return SrgbToLinear(std::clamp<int>(component, 0, 255) / 255.0);
}

std::int16_t Encoded(double linear)
{
    const double encoded = LinearToSrgb(std::clamp(linear, 0.0, 1.0)) * 255.0;
    return static_cast<std::int16_t>(std::floor(encoded + 0.5));
}

} // namespace

double SrgbToLinear(double encoded)
{
    if (encoded <= 0.04045)
        return encoded / 12.92;
    return std::pow((encoded + 0.055) / 1.055, 2.4);
}

double LinearToSrgb(double linear)
{
    if (linear <= 0.0031308)
        return linear * 12.92;
    return 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

LinearRgb LinearOf(const MapEntry& entry)
{
    return {Channel(entry.R), Channel(entry.G), Channel(entry.B)};
}

OkLab OkLabOf(const LinearRgb& rgb)
{
    const double l = std::cbrt(0.4122214708 * rgb.r + 0.5363325363 * rgb.g + 0.0514459929 * rgb.b);
    const double m = std::cbrt(0.2119034982 * rgb.r + 0.6806995451 * rgb.g + 0.1073969566 * rgb.b);
    const double s = std::cbrt(0.0883024619 * rgb.r + 0.2817188376 * rgb.g + 0.6299787005 * rgb.b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

LinearRgb LinearOf(const OkLab& lab)
{
    const double l1 = lab.L + 0.3963377774 * lab.a + 0.2158037573 * lab.b;
    const double m1 = lab.L - 0.1055613458 * lab.a - 0.0638541728 * lab.b;
    const double s1 = lab.L - 0.0894841775 * lab.a - 1.2914855480 * lab.b;
    const double l = l1 * l1 * l1;
    const double m = m1 * m1 * m1;
    const double s = s1 * s1 * s1;
    return {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
            -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
            -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
}

OkLch OkLchOf(const OkLab& lab)
{
    double h = std::atan2(lab.b, lab.a) * 180.0 / kPi;
    if (h < 0)
        h += 360.0;
    if (h >= 360.0)
        h = 0;
    return {lab.L, std::hypot(lab.a, lab.b), h};
}

OkLab OkLabOf(const OkLch& lch)
{
    const double radians = lch.h * kPi / 180.0;
    return {lch.L, lch.C * std::cos(radians), lch.C * std::sin(radians)};
}

OkLab OkLabOf(const MapEntry& entry)
{
    return OkLabOf(LinearOf(entry));
}

bool InGamut(const LinearRgb& rgb)
{
    const auto inside = [](double c) { return c >= -kGamutTolerance && c <= 1.0 + kGamutTolerance; };
    return inside(rgb.r) && inside(rgb.g) && inside(rgb.b);
}

MapEntry EntryOf(const OkLab& lab)
{
    LinearRgb rgb = LinearOf(lab);
    if (!InGamut(rgb)) {
        // Lightness alone out of range has no colour to keep: black or white.
        const double L = std::clamp(lab.L, 0.0, 1.0);
        const OkLch lch = OkLchOf(lab);
        double inside = 0;
        double outside = lch.C;
        for (int step = 0; step < 60; ++step) {
            const double middle = (inside + outside) / 2;
            if (InGamut(LinearOf(OkLabOf(OkLch{L, middle, lch.h}))))
                inside = middle;
            else
                outside = middle;
        }
        rgb = LinearOf(OkLabOf(OkLch{L, inside, lch.h}));
    }
    return {Encoded(rgb.r), Encoded(rgb.g), Encoded(rgb.b)};
}

} // namespace sfumatrix::design
