#pragma once

// Gradients given as colour stops, sampled into the 256 entries of a map: what several formats' readers share.

#include "palette_state.h"

#include <cstddef>
#include <functional>
#include <span>

namespace sfumatrix::formats {

// A colour on the 0..255 scale of a map channel, not yet rounded.
struct StopColour {
    double r = 0;
    double g = 0;
    double b = 0;
};

// A colour stop of a gradient: its place on the gradient's own axis.
struct ColourStop {
    double x = 0;
    StopColour colour;
};

// The colour between stops i and i + 1 at fraction t (0 <= t < 1) of the
// way: how a format blends (midpoints, HSV) is its own business.
using StopBlend = std::function<StopColour(std::size_t i, double t)>;

StopColour LinearBlend(const StopColour& from, const StopColour& to, double t);

// Where entry k (1..256) samples a gradient over [lo, hi]:
// lo + (k - 1) * (hi - lo) / 255, exactly lo for entry 1 and hi for 256.
// The product comes before the division so whole-number ranges like 0..255
// give whole-number places.
double SamplePoint(int entry, double lo, double hi);

// The colour at x of stops in increasing order of x: the first stop's
// before it, the last stop's from the last on; where stops share a place the
// last of them holds from there on; in between, `blend` of the segment.
StopColour ColourAtX(std::span<const ColourStop> stops, double x, const StopBlend& blend);

// Linear RGB between stops.
StopColour ColourAtX(std::span<const ColourStop> stops, double x);

// The entry of a colour: each channel clamped to 0..255, rounded half up.
MapEntry RoundedEntry(const StopColour& colour);

// Entry k takes the colour at SamplePoint(k, lo, hi). `stops` is not empty.
MapTableType SampleStops(std::span<const ColourStop> stops, double lo, double hi, const StopBlend& blend);
MapTableType SampleStops(std::span<const ColourStop> stops, double lo, double hi);

} // namespace sfumatrix::formats
