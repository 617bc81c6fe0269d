#pragma once

#include "palette_state.h"

namespace sfumatrix::library {

// What the library sorts by, measured on the 256 entries of a map.
struct PaletteMeasures {
    double lightness = 0; // the mean of OKLab L over the entries
    double chroma = 0;    // the mean of OKLab C = sqrt(a² + b²)
    // The hue angle in degrees (0 <= h < 360) of the mean of a and b, each
    // entry weighted by its chroma. `grey` is set, and hue left 0, when the
    // chroma-weighted mean chroma (sum of C² over sum of C) is below
    // kGreyChroma: even the map's most colourful entries are near grey. A
    // map whose hues cancel out (a full rainbow) is not grey; its hue is
    // whatever direction the small weighted mean points.
    double hue = 0;
    bool grey = false;
};

inline constexpr double kGreyChroma = 0.02;

PaletteMeasures MeasuresOf(const MapTableType& map);

// The number of positioned keys that give the map back within ±2 per channel
// (the exact synthesis at tolerance 2): the costliest measure, taken on demand.
int KeysWithinTwo(const MapTableType& map);

} // namespace sfumatrix::library
