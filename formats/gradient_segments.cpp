#include "gradient_segments.h"

#include "segment_kinds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfumatrix::formats {

namespace {

// GIMP's guard against dividing by a length of (nearly) nothing.
constexpr double kEpsilon = 1e-10;

double Mix(double a, double b, double factor) { return a + (b - a) * factor; }

// GIMP's blends and hue circle are the generation's own segment kinds.
double Factor(GradientSegment::Blend blend, double middle, double pos)
{
    return BlendFactor(static_cast<SegmentBlend>(blend), middle, pos);
}

GradientColour MixHsv(const GradientSegment& segment, double factor)
{
    const auto unit = [](const GradientColour& c) { return UnitRgb{c.r, c.g, c.b}; };
    const UnitRgb mixed = sfumatrix::MixHsv(unit(segment.leftColour), unit(segment.rightColour), factor,
                                            segment.colouring == GradientSegment::Colouring::HsvCounterClockwise);
    return {mixed.r, mixed.g, mixed.b};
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
