#pragma once

// GIMP's gradient model: its segments, the colour GIMP computes along them, and their sampling into a map.

#include "palette_state.h"

#include <span>

namespace sfumatrix::formats {

// A colour of a GIMP gradient: red, green and blue from 0 to 1. GIMP also
// stores an alpha, which a colour map has no use for.
struct GradientColour {
    double r = 0;
    double g = 0;
    double b = 0;
};

// One segment of a GIMP gradient, with GIMP's numbering of its blend
// functions and colour models (the numbers stand in the file).
struct GradientSegment {
    enum class Blend { Linear = 0, Curved, Sine, SphereIncreasing, SphereDecreasing, Step };
    enum class Colouring { Rgb = 0, HsvCounterClockwise, HsvClockwise };

    double left = 0;
    double middle = 0.5;
    double right = 1;
    GradientColour leftColour;
    GradientColour rightColour;
    Blend blend = Blend::Linear;
    Colouring colouring = Colouring::Rgb;
};

// The colour at x (0..1) as GIMP computes it: the segment holding x (a point
// shared by two segments belongs to the left one), x's place in it bent by
// the blend function around the middle point, and the two end colours mixed
// in RGB or along the hue circle in HSV. `segments` run from 0 to 1 without
// gaps, each with left <= middle <= right and colours within 0..1.
GradientColour GradientColourAt(std::span<const GradientSegment> segments, double x);

// The map of a gradient: entry k is the colour at x = (k - 1) / 255, each
// channel c giving the nearest whole number to c * 255.
MapTableType SampleGradient(std::span<const GradientSegment> segments);

} // namespace sfumatrix::formats
