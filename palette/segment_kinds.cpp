/*
 * Gives the colour of a segment of a non-default kind at a place along it, and fills a segment's
 * entries that way. FillKindSegment asks KindEntryAt for each entry past the first. KindEntryAt
 * takes the blend factor from BlendFactor and then mixes in the kind's space. The OKLab and HSV
 * paths read entries through UnitOf, as 0..1 fractions of clamped components, and write them back
 * through EntryOfUnit. ReversedKind stands apart, and no state is shared.
 */
#include "segment_kinds.h"

#include "oklab_transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfumatrix {

namespace {

// GIMP's guard against dividing by a length of (nearly) nothing.
constexpr double kEpsilon = 1e-10;

// At pos == middle both branches give 0.5. For middle 0.25 and pos 0.5, the second branch gives
// 0.5 + 0.5 * 0.25 / 0.75 ≈ 0.667. A middle within kEpsilon of either end makes that half a jump,
// to 0 or to 1.
double LinearFactor(double middle, double pos)
{
    if (pos <= middle)
        return middle < kEpsilon ? 0.0 : 0.5 * pos / middle;
    pos -= middle;
    middle = 1.0 - middle;
    return middle < kEpsilon ? 1.0 : 0.5 + 0.5 * pos / middle;
}

// Example: middle 0.25 gives the exponent log 0.5 / log 0.25 = 0.5, so pos 0.25 gives 0.5. At pos
// 0, log gives minus infinity and the factor comes out 0.
double CurvedFactor(double middle, double pos)
{
    if (middle < kEpsilon)
        return 1.0;
    if (1.0 - middle < kEpsilon)
        return 0.0;
    // The power of pos that passes through (middle, 0.5).
    return std::exp(-std::numbers::ln2 * std::log(pos) / std::log(middle));
}

double Mix(double a, double b, double factor) { return a + (b - a) * factor; }

// Components above 255 read as 1 and negative ones as 0, so OKLab and HSV never see a fraction
// outside 0..1.
double Fraction(std::int16_t c) { return std::clamp<int>(c, 0, 255) / 255.0; }

// Negative values and NaN give 0, and the result is capped at highest. For example, 254.5 rounds
// to 255.
std::int16_t Rounded(double value, double highest)
{
    const double rounded = std::round(value); // halves away from zero
    if (!(rounded >= 0.0)) // also NaN
        return 0;
    return static_cast<std::int16_t>(std::min(rounded, highest));
}

MapEntry EntryOfUnit(const UnitRgb& c)
{
    return {Rounded(c.r * 255.0, 255.0), Rounded(c.g * 255.0, 255.0), Rounded(c.b * 255.0, 255.0)};
}

UnitRgb UnitOf(const MapEntry& e) { return {Fraction(e.R), Fraction(e.G), Fraction(e.B)}; }

} // namespace

// The RGB and OKLab spaces, and the linear, curved, sine and step blends, are kept. Only the
// midpoint is mirrored, so 0.3 becomes 0.7.
SegmentKind ReversedKind(const SegmentKind& kind)
{
    SegmentKind reversed = kind;
    if (kind.space == SegmentSpace::HsvCcw)
        reversed.space = SegmentSpace::HsvCw;
    else if (kind.space == SegmentSpace::HsvCw)
        reversed.space = SegmentSpace::HsvCcw;
    if (kind.blend == SegmentBlend::SphereIncreasing)
        reversed.blend = SegmentBlend::SphereDecreasing;
    else if (kind.blend == SegmentBlend::SphereDecreasing)
        reversed.blend = SegmentBlend::SphereIncreasing;
    reversed.midpoint = 1.0 - kind.midpoint;
    return reversed;
}

// A blend value outside the enum reaches the final return and gives a factor of 0.
double BlendFactor(SegmentBlend blend, double midpoint, double pos)
{
    switch (blend) {
    case SegmentBlend::Linear:
        return LinearFactor(midpoint, pos);
    case SegmentBlend::Curved:
        return CurvedFactor(midpoint, pos);
    case SegmentBlend::Sine: {
        const double f = LinearFactor(midpoint, pos);
        // The factor f is bent through a half sine wave: f 0, 0.5 and 1 give 0, 0.5 and 1.
        return (std::sin(-std::numbers::pi / 2.0 + std::numbers::pi * f) + 1.0) / 2.0;
    }
    case SegmentBlend::SphereIncreasing: {
        // Here f runs from -1 to 0, so the factor rises steeply at first and flattens towards 1.
        const double f = LinearFactor(midpoint, pos) - 1.0;
        return std::sqrt(1.0 - f * f);
    }
    case SegmentBlend::SphereDecreasing: {
        const double f = LinearFactor(midpoint, pos);
        return 1.0 - std::sqrt(1.0 - f * f);
    }
    case SegmentBlend::Step:
        return pos >= midpoint ? 1.0 : 0.0;
    }
    return 0.0;
}

// A spread of 0.0001 or less is treated as grey, and hue and saturation stay 0. Ties between
// channels go to red first, then green. Example: r 1, g 0, b 0.5 gives -0.5 + 6 = 5.5, and divided
// by 6 that is a hue ≈ 0.917.
Hsv HsvOf(const UnitRgb& c)
{
    const double max = std::max({c.r, c.g, c.b});
    const double min = std::min({c.r, c.g, c.b});
    Hsv hsv;
    hsv.v = max;
    const double delta = max - min;
    if (delta > 0.0001) {
        hsv.s = delta / max;
        if (c.r == max) {
            hsv.h = (c.g - c.b) / delta;
            if (hsv.h < 0.0)
                hsv.h += 6.0;
        } else if (c.g == max) {
            hsv.h = 2.0 + (c.b - c.r) / delta;
        } else {
            hsv.h = 4.0 + (c.r - c.g) / delta;
        }
        hsv.h /= 6.0;
    }
    return hsv;
}

// Hue 1.0 is the same place as 0. Mapping it to 0 keeps the value 6 from reaching the sector
// switch.
UnitRgb RgbOf(const Hsv& hsv)
{
    if (hsv.s == 0.0)
        return {hsv.v, hsv.v, hsv.v};
    double hue = hsv.h == 1.0 ? 0.0 : hsv.h;
    hue *= 6.0;
    // Hue stays within 0..1 for colours within 0..1; the clamp keeps a stray
    // rounding from leaving the six sectors.
    const int sector = std::clamp(static_cast<int>(hue), 0, 5);
    const double f = hue - sector;
    const double w = hsv.v * (1.0 - hsv.s);
    const double q = hsv.v * (1.0 - hsv.s * f);
    const double t = hsv.v * (1.0 - hsv.s * (1.0 - f));
    switch (sector) {
    case 0:
        return {hsv.v, t, w};
    case 1:
        return {q, hsv.v, w};
    case 2:
        return {w, hsv.v, t};
    case 3:
        return {w, q, hsv.v};
    case 4:
        return {t, w, hsv.v};
    default:
        return {hsv.v, w, q};
    }
}

// When the hues are equal, the else branches run, and the hue goes a whole turn. Example,
// increasing: left 0.9, right 0.1, factor 0.5 adds (1 - 0.8) * 0.5 = 0.1, giving 1.0. That is not
// above 1, so it stays, and RgbOf then reads it as 0.
UnitRgb MixHsv(const UnitRgb& from, const UnitRgb& to, double factor, bool hueIncreasing)
{
    Hsv left = HsvOf(from);
    const Hsv right = HsvOf(to);
    left.s = Mix(left.s, right.s, factor);
    left.v = Mix(left.v, right.v, factor);
    if (hueIncreasing) {
        if (left.h < right.h) {
            left.h += (right.h - left.h) * factor;
        } else {
            left.h += (1.0 - (left.h - right.h)) * factor;
            if (left.h > 1.0)
                left.h -= 1.0;
        }
    } else {
        if (right.h < left.h) {
            left.h -= (left.h - right.h) * factor;
        } else {
            left.h -= (1.0 - (right.h - left.h)) * factor;
            if (left.h < 0.0)
                left.h += 1.0;
        }
    }
    return RgbOf(left);
}

// A straight mix in OKLab can leave the sRGB gamut. That is why each linear channel is clamped
// before it is encoded.
UnitRgb MixOkLab(const UnitRgb& from, const UnitRgb& to, double factor)
{
    const auto lab = [](const UnitRgb& c) {
        return oklab::LabOfLinear({oklab::SrgbToLinear(c.r), oklab::SrgbToLinear(c.g), oklab::SrgbToLinear(c.b)});
    };
    const oklab::Triple a = lab(from);
    const oklab::Triple b = lab(to);
    const oklab::Triple rgb = oklab::LinearOfLab({Mix(a.x, b.x, factor), Mix(a.y, b.y, factor), Mix(a.z, b.z, factor)});
    const auto encoded = [](double linear) { return oklab::LinearToSrgb(std::clamp(linear, 0.0, 1.0)); };
    return {encoded(rgb.x), encoded(rgb.y), encoded(rgb.z)};
}

// In RGB, the cap at the larger key component stops rounding from going past it. Negative results
// become 0.
MapEntry KindEntryAt(const MapEntry& from, const MapEntry& to, const SegmentKind& kind, double pos)
{
    const double factor = BlendFactor(kind.blend, kind.midpoint, pos);
    switch (kind.space) {
    case SegmentSpace::Rgb: {
        const auto channel = [factor](std::int16_t a, std::int16_t b) {
            return Rounded(Mix(a, b, factor), static_cast<double>(std::max(a, b)));
        };
        return {channel(from.R, to.R), channel(from.G, to.G), channel(from.B, to.B)};
    }
    case SegmentSpace::OkLab:
        return EntryOfUnit(MixOkLab(UnitOf(from), UnitOf(to), factor));
    case SegmentSpace::HsvCcw:
    case SegmentSpace::HsvCw:
        return EntryOfUnit(MixHsv(UnitOf(from), UnitOf(to), factor, kind.space == SegmentSpace::HsvCcw));
    }
    // Only a space value outside the enum gets here, and it gives the start colour unchanged.
    return from;
}

// pos runs from j / size and never reaches 1, so `to` itself is never written. With 4 entries, the
// entries after `from` are at 0.25, 0.5 and 0.75. An empty span writes nothing.
void FillKindSegment(std::span<MapEntry> segment, const MapEntry& from, const MapEntry& to, const SegmentKind& kind)
{
    if (segment.empty())
        return;
    segment[0] = from;
    const double length = static_cast<double>(segment.size());
    for (std::size_t j = 1; j < segment.size(); ++j)
        segment[j] = KindEntryAt(from, to, kind, static_cast<double>(j) / length);
}

} // namespace sfumatrix
