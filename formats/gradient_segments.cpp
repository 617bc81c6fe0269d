#include "gradient_segments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfumatrix::formats {

namespace {

// GIMP's guard against dividing by a length of (nearly) nothing.
constexpr double kEpsilon = 1e-10;

double LinearFactor(double middle, double pos)
{
    if (pos <= middle)
        return middle < kEpsilon ? 0.0 : 0.5 * pos / middle;
    pos -= middle;
    middle = 1.0 - middle;
    return middle < kEpsilon ? 1.0 : 0.5 + 0.5 * pos / middle;
}

double CurvedFactor(double middle, double pos)
{
    if (middle < kEpsilon)
        return 1.0;
    if (1.0 - middle < kEpsilon)
        return 0.0;
    // The power of pos that passes through (middle, 0.5).
    return std::exp(-std::numbers::ln2 * std::log(pos) / std::log(middle));
}

double SineFactor(double middle, double pos)
{
    pos = LinearFactor(middle, pos);
    return (std::sin(-std::numbers::pi / 2.0 + std::numbers::pi * pos) + 1.0) / 2.0;
}

double SphereIncreasingFactor(double middle, double pos)
{
    pos = LinearFactor(middle, pos) - 1.0;
    return std::sqrt(1.0 - pos * pos);
}

double SphereDecreasingFactor(double middle, double pos)
{
    pos = LinearFactor(middle, pos);
    return 1.0 - std::sqrt(1.0 - pos * pos);
}

double StepFactor(double middle, double pos) { return pos >= middle ? 1.0 : 0.0; }

double Factor(GradientSegment::Blend blend, double middle, double pos)
{
    using Blend = GradientSegment::Blend;
    switch (blend) {
    case Blend::Linear:
        return LinearFactor(middle, pos);
    case Blend::Curved:
        return CurvedFactor(middle, pos);
    case Blend::Sine:
        return SineFactor(middle, pos);
    case Blend::SphereIncreasing:
        return SphereIncreasingFactor(middle, pos);
    case Blend::SphereDecreasing:
        return SphereDecreasingFactor(middle, pos);
    case Blend::Step:
        return StepFactor(middle, pos);
    }
    return 0.0;
}

struct Hsv {
    double h = 0; // 0..1 around the colour circle
    double s = 0;
    double v = 0;
};

Hsv ToHsv(const GradientColour& c)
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

GradientColour ToRgb(const Hsv& hsv)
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

double Mix(double a, double b, double factor) { return a + (b - a) * factor; }

GradientColour MixHsv(const GradientSegment& segment, double factor)
{
    Hsv left = ToHsv(segment.leftColour);
    const Hsv right = ToHsv(segment.rightColour);
    left.s = Mix(left.s, right.s, factor);
    left.v = Mix(left.v, right.v, factor);
    if (segment.colouring == GradientSegment::Colouring::HsvCounterClockwise) {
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
    return ToRgb(left);
}

const GradientSegment& SegmentAt(std::span<const GradientSegment> segments, double x)
{
    for (const GradientSegment& segment : segments)
        if (x <= segment.right)
            return segment;
    return segments.back();
}

std::int16_t ToByte(double c)
{
    const double scaled = std::floor(c * 255.0 + 0.5);
    if (!(scaled >= 0.0)) // also NaN
        return 0;
    return static_cast<std::int16_t>(std::min(scaled, 255.0));
}

} // namespace

GradientColour GradientColourAt(std::span<const GradientSegment> segments, double x)
{
    x = std::clamp(x, 0.0, 1.0);
    const GradientSegment& segment = SegmentAt(segments, x);
    const double length = segment.right - segment.left;
    double middle = 0.5;
    double pos = 0.5;
    if (length >= kEpsilon) {
        middle = (segment.middle - segment.left) / length;
        pos = (x - segment.left) / length;
    }
    const double factor = Factor(segment.blend, middle, pos);
    if (segment.colouring == GradientSegment::Colouring::Rgb)
        return {Mix(segment.leftColour.r, segment.rightColour.r, factor),
                Mix(segment.leftColour.g, segment.rightColour.g, factor),
                Mix(segment.leftColour.b, segment.rightColour.b, factor)};
    return MixHsv(segment, factor);
}

MapTableType SampleGradient(std::span<const GradientSegment> segments)
{
    MapTableType map;
    for (int entry = 1; entry <= kMapEntries; ++entry) {
        const GradientColour c = GradientColourAt(segments, (entry - 1) / 255.0);
        map(entry) = MapEntry{ToByte(c.r), ToByte(c.g), ToByte(c.b)};
    }
    return map;
}

} // namespace sfumatrix::formats
