#pragma once

// The colour of a segment of a given kind at any place along it, and its
// entries. The default kind never comes here: the generation keeps its own
// arithmetic for it (segment_walk.h).

#include "palette_state.h"
#include "segment_kind.h"

#include <span>

namespace sfumatrix {

// A colour with channels from 0 to 1.
struct UnitRgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

// GIMP's HSV: hue from 0 to 1 around the circle, saturation and value 0..1.
struct Hsv {
    double h = 0;
    double s = 0;
    double v = 0;
};

// GIMP's blend factor at pos (0..1) for a segment whose middle point lies at
// midpoint (0..1): linear is 0.5 * pos / midpoint up to the midpoint and
// 0.5 + 0.5 * (pos - midpoint) / (1 - midpoint) past it; curved is
// pos ^ (log 0.5 / log midpoint); sine, sphere increasing and sphere
// decreasing bend the linear factor as (sin(-pi/2 + pi * f) + 1) / 2,
// sqrt(1 - (f - 1)^2) and 1 - sqrt(1 - f^2); step is 1 from the midpoint on.
double BlendFactor(SegmentBlend blend, double midpoint, double pos);

Hsv HsvOf(const UnitRgb& rgb);
UnitRgb RgbOf(const Hsv& hsv);

// GIMP's mix along the hue circle: saturation and value straight, the hue
// increasing (hueIncreasing) or decreasing from `from`'s to `to`'s, going
// once round the circle when the two hues are equal.
UnitRgb MixHsv(const UnitRgb& from, const UnitRgb& to, double factor, bool hueIncreasing);

// The straight mix in OKLab, back in encoded sRGB with each linear channel
// clamped to 0..1 first.
UnitRgb MixOkLab(const UnitRgb& from, const UnitRgb& to, double factor);

// The entry at pos (0..1) of the segment from `from` to `to`: the blend
// factor for the kind's midpoint, the mix in its space, each channel rounded
// half away from zero. RGB mixes the components themselves (any 0..32767);
// OKLab and HSV read components clamped to 0..255 as fractions of 255 and
// give 0..255.
MapEntry KindEntryAt(const MapEntry& from, const MapEntry& to, const SegmentKind& kind, double pos);

// A segment of segment.size() entries from `from` (its first entry, exactly)
// towards `to` (the next key's entry, outside the span): entry j (0-based)
// is KindEntryAt(from, to, kind, j / size).
void FillKindSegment(std::span<MapEntry> segment, const MapEntry& from, const MapEntry& to, const SegmentKind& kind);

} // namespace sfumatrix
