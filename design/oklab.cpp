#include "oklab.h"

#include "oklab_transform.h"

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

double SrgbToLinear(double encoded) { return oklab::SrgbToLinear(encoded); }

double LinearToSrgb(double linear) { return oklab::LinearToSrgb(linear); }

LinearRgb LinearOf(const MapEntry& entry)
{
    const auto channel = [](std::int16_t c) { return SrgbToLinear(std::clamp<int>(c, 0, 255) / 255.0); };
    return {channel(entry.R), channel(entry.G), channel(entry.B)};
}

OkLab OkLabOf(const LinearRgb& rgb)
{
    const oklab::Triple lab = oklab::LabOfLinear({rgb.r, rgb.g, rgb.b});
    return {lab.x, lab.y, lab.z};
}

LinearRgb LinearOf(const OkLab& lab)
{
    const oklab::Triple rgb = oklab::LinearOfLab({lab.L, lab.a, lab.b});
    return {rgb.x, rgb.y, rgb.z};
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
