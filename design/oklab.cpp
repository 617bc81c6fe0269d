#include "oklab.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfumatrix::design {

namespace {

// Chroma is halved between an in-gamut and an out-of-gamut value until they
// are this close, or at most kMostHalvings times (for absurd chromas).
constexpr double kChromaPrecision = 1e-9;
constexpr int kMostHalvings = 64;

double Finite(double x) { return std::isfinite(x) ? x : 0.0; }

std::int16_t EncodedComponent(double linear)
{
    const double encoded = LinearToSrgb(std::clamp(linear, 0.0, 1.0));
    return static_cast<std::int16_t>(std::clamp(std::floor(encoded * 255.0 + 0.5), 0.0, 255.0));
}

} // namespace

double SrgbToLinear(double encoded)
{
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double LinearToSrgb(double linear)
{
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

LinearRgb LinearOf(const MapEntry& entry)
{
    const auto channel = [](std::int16_t c) { return SrgbToLinear(std::clamp<int>(c, 0, 255) / 255.0); };
    return {channel(entry.R), channel(entry.G), channel(entry.B)};
}

// Björn Ottosson's matrices, as he published them.
OkLab OkLabOf(const LinearRgb& rgb)
{
    const double l = 0.4122214708 * rgb.r + 0.5363325363 * rgb.g + 0.0514459929 * rgb.b;
    const double m = 0.2119034982 * rgb.r + 0.6806995451 * rgb.g + 0.1073969566 * rgb.b;
    const double s = 0.0883024619 * rgb.r + 0.2817188376 * rgb.g + 0.6299787005 * rgb.b;
    const double l_ = std::cbrt(l);
    const double m_ = std::cbrt(m);
    const double s_ = std::cbrt(s);
    return {0.2104542553 * l_ + 0.7936177850 * m_ - 0.0040720468 * s_,
            1.9779984951 * l_ - 2.4285922050 * m_ + 0.4505937099 * s_,
            0.0259040371 * l_ + 0.7827717662 * m_ - 0.8086757660 * s_};
}

LinearRgb LinearOf(const OkLab& lab)
{
    const double l_ = lab.L + 0.3963377774 * lab.a + 0.2158037573 * lab.b;
    const double m_ = lab.L - 0.1055613458 * lab.a - 0.0638541728 * lab.b;
    const double s_ = lab.L - 0.0894841775 * lab.a - 1.2914855480 * lab.b;
    const double l = l_ * l_ * l_;
    const double m = m_ * m_ * m_;
    const double s = s_ * s_ * s_;
    return {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
            -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
            -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
}

OkLch OkLchOf(const OkLab& lab)
{
    const double C = std::hypot(lab.a, lab.b);
    if (C == 0)
        return {lab.L, 0, 0};
    double h = std::atan2(lab.b, lab.a) * (180.0 / std::numbers::pi);
    if (h < 0)
        h += 360.0;
    if (h >= 360.0) // -tiny + 360 rounds up to 360
        h = 0;
    return {lab.L, C, h};
}

OkLab OkLabOf(const OkLch& lch)
{
    const double radians = lch.h * (std::numbers::pi / 180.0);
    return {lch.L, lch.C * std::cos(radians), lch.C * std::sin(radians)};
}

OkLab OkLabOf(const MapEntry& entry) { return OkLabOf(LinearOf(entry)); }

bool InGamut(const LinearRgb& rgb)
{
    const auto inside = [](double c) { return c >= -kGamutTolerance && c <= 1.0 + kGamutTolerance; };
    return inside(rgb.r) && inside(rgb.g) && inside(rgb.b);
}

OkLab InGamutOf(const OkLab& lab)
{
    const OkLab start{std::clamp(Finite(lab.L), 0.0, 1.0), Finite(lab.a), Finite(lab.b)};
    if (InGamut(LinearOf(start)))
        return start;
    const OkLch lch = OkLchOf(start);
    // Grey (chroma 0) is inside for every L in 0..1, and no sRGB colour comes
    // near chroma 1: keep `inside` inside and `outside` outside while closing in.
    double inside = 0;
    double outside = std::min(lch.C, 1.0);
    for (int i = 0; i < kMostHalvings && outside - inside > kChromaPrecision; ++i) {
        const double middle = 0.5 * (inside + outside);
        if (InGamut(LinearOf(OkLabOf(OkLch{lch.L, middle, lch.h}))))
            inside = middle;
        else
            outside = middle;
    }
    return OkLabOf(OkLch{lch.L, inside, lch.h});
}

MapEntry EntryOf(const OkLab& lab)
{
    const LinearRgb rgb = LinearOf(InGamutOf(lab));
    return {EncodedComponent(rgb.r), EncodedComponent(rgb.g), EncodedComponent(rgb.b)};
}

} // namespace sfumatrix::design
