#pragma once

// A Kalles Fraktaler .kfr text from a view of the Mandelbrot set and a
// colouring: the location, the iteration limit, the colour settings and the
// key colours, CR LF lines, such that ReadKfrColouring gives the same model
// and keys back.

#include "colouring_model.h"
#include "kf_table.h"
#include "palette_state.h"

#include <cstdint>
#include <span>
#include <string>

namespace sfumatrix::colouring {

// A view as the preview holds it: the centre, the width of the plane shown
// (the height follows the image), imaginary parts growing upwards, each
// pixel standing for the point at its centre.
struct KfrLocation {
    double re = -0.75;
    double im = 0.0;
    double width = 3.5;
    int imageWidth = 640;
    int imageHeight = 480;
    std::uint32_t iterations = 256;
    bool julia = false;
};

struct KfrText {
    std::string text;
    // Why the text could not be made (an Italian sentence), else empty.
    std::string reason;
};

// KF's view is 4/Zoom high, its pixels at whole offsets from pixel
// (W/2, H/2) rounded down; written with ImagPointsUp: 1, Re and Im are moved
// by half a pixel where a side is even, so that KF samples at this size the
// very points the preview does (a KF before 2.15.4 ignores ImagPointsUp and
// shows the picture upside down). Refused is what a .kfr cannot say: a
// Julia set, the map's own table, a radius other than KF's 10000, counts
// numbered from the escape iteration, the histogram transfer, an offset that
// is not a whole number of 0..1023, no dither, inside painted from the
// table, and fewer than 2 or more than 1024 keys.
KfrText MakeKfrText(const KfrLocation& location, const Model& model, std::span<const Rgb8> keys);
// The map's 256 entries as the keys (MapKeys).
KfrText MakeKfrText(const KfrLocation& location, const Model& model, const MapTableType& map);

// A location in KF's own terms: its decimals, of any length, written as they
// are, on KF's grid, with ImagPointsUp as given.
struct KfrDecimalLocation {
    std::string re, im, zoom;
    std::uint32_t iterations = 0;
    bool imagPointsUp = false;
};

// The same settings and keys with such a location, refused as above but for
// the view (a decimal location is KF's already).
KfrText MakeKfrText(const KfrDecimalLocation& location, const Model& model, std::span<const Rgb8> keys);
// The location and the formula (z^2 + c) alone, for a file without colours.
std::string KfrLocationLines(const KfrDecimalLocation& location);

} // namespace sfumatrix::colouring
