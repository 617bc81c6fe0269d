#pragma once

#include "gradient_segments.h"
#include "named_gradient.h"
#include "positioned_keys.h"

#include <span>
#include <string>

#include <optional>
#include <string_view>
#include <vector>

namespace sfumatrix::formats {

// GIMP gradient files (.ggr):
//   GIMP Gradient
//   Name: tramonto                  (optional)
//   2                               (the number of segments)
//   0 0.25 0.5  0 0 0 1  1 0.5 0 1  0 0     (one line per segment)
//
// A segment line holds its left, middle and right positions, its left and
// right colours as R G B A from 0 to 1, its blend function (0 linear,
// 1 curved, 2 sine, 3 sphere increasing, 4 sphere decreasing, 5 step) and
// its colour model (0 RGB, 1 HSV counter-clockwise, 2 HSV clockwise). GIMP
// may add two more numbers, whether each end follows the foreground or the
// background colour (0..4); a colour map has neither, so the stored colours
// count. The segments must run from 0 to 1, each starting where the previous
// ends, with left <= middle <= right; blank lines may follow the last one.
struct GradientReadResult {
    std::string name; // after "Name:", blanks trimmed; empty without the line
    std::vector<GradientSegment> segments;
    std::optional<ImportFailure> failure;
};
GradientReadResult ParseGimpGradient(std::string_view bytes);

// Keys with kinds for the segments, where they allow it: every end on an
// entry (a place times 255 within 1e-9 of a whole number), every colour on
// a whole 0..255 component, each segment starting with the colour the one
// before ends with, its middle strictly inside, at most 255 segments; and
// at least one segment of another kind than the default (a linear RGB
// gradient is sampled, as it always was). Nothing otherwise.
std::optional<std::vector<PositionedKey>> KeysOfSegments(std::span<const GradientSegment> segments);

// The gradient as keys with kinds (KeysOfSegments) and their generation,
// tolerance 0; else sampled into a map (SampleGradient) with tolerance 1
// (its colours are rounded from fractions); or the refusal.
GradientsResult ReadGimpGradient(std::string_view bytes);

// Whether the bytes start with "GIMP Gradient".
bool LooksLikeGimpGradient(std::string_view bytes);

// GimpGradientText (gimp_gradient_writer.h) in the shape every format's
// writer has; the map itself is drawn through keys.
std::string GimpGradientFileText(const MapTableType& map, std::span<const PositionedKey> keys,
                                 std::string_view name);

} // namespace sfumatrix::formats
