#pragma once

#include "palette_state.h"

#include <span>

namespace sfumatrix::formats {

// A colour stop of a gradient: its position on the format's range and its
// channels on the 0..255 scale, fractions kept until the map is made.
struct ColourStop {
    double position = 0;
    double r = 0;
    double g = 0;
    double b = 0;
};

// One channel on the 0..255 scale as a map component: clamped, a half rounded up.
std::int16_t MapComponent(double channel);

// The colour at x between two stops, a.position <= x < b.position, exactly
// as SampleStops gives it.
MapEntry ColourBetween(const ColourStop& a, const ColourStop& b, double x);

// The map of stops over [lo, hi]: entry k takes the colour at
// x = lo + (k - 1) / 255 * (hi - lo). Before the first stop the colour is the
// first stop's, after the last the last's, between two stops linear in RGB;
// where several stops share a position the last of them holds from there on.
// The stops are in order of position; there is at least one.
MapTableType SampleStops(std::span<const ColourStop> stops, double lo = 0.0, double hi = 1.0);

} // namespace sfumatrix::formats
