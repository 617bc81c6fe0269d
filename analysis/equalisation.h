#pragma once

// Making a map perceptually even: its entries taken as a path through OKLab,
// measured by lightness, by colour difference or by CIEDE2000, and resampled
// so that equal steps of the measure (or of the picture's use) lie between
// neighbouring entries; the score of how even a map is; and closing a cycle.

#include "palette_state.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace sfumatrix::analysis {

enum class PathMeasure {
    lightness, // |delta L| in OKLab
    colour,    // Euclidean distance in OKLab
    ciede2000, // CIEDE2000 between the 8-bit colours
};

// The share of the picture's pixels each entry colours, entry k at [k - 1].
// Only the proportions count.
using EntryUse = std::array<double, kMapEntries>;

struct EqualiseOptions {
    PathMeasure measure = PathMeasure::lightness;
    // The step from entry 256 back to entry 1 counts as part of the path.
    bool cyclic = false;
    // Entries placed by use instead of evenly.
    std::optional<EntryUse> use;
};

struct Equalised {
    std::optional<MapTableType> map;
    std::string refusal; // an Italian sentence when the map cannot be equalised
};

// The step lengths d_k = d(c_k, c_k+1) for k = 1..255, and d(c_256, c_1)
// after them when `cyclic`; components above 255 count as 255.
std::vector<double> StepLengths(const MapTableType& map, PathMeasure measure, bool cyclic);

// Where each output entry stands along the path, in units of its length S:
// evenly S (k - 1) / 255, or S (k - 1) / 256 on a cycle; by use, S W_k / W_end
// with W_1 = 0 and W_k = W_k-1 + (u_k-1 + u_k) / 2, where a cycle's W_end
// adds the wrap's (u_256 + u_1) / 2 and an open path's is W_256. Uses that
// sum to nothing (or are not finite) count as equal.
std::array<double, kMapEntries> TargetShares(bool cyclic, const std::optional<EntryUse>& use);

// The map resampled: output entry k is the OKLab point at its target length
// along the path (steps of length 0 passed over), linear between the two
// entries of the step that holds it, brought into sRGB by reducing chroma and
// rounded half away from zero. A map whose path has no length under the
// measure (one colour, or one lightness measured by lightness) is refused.
Equalised Equalise(const MapTableType& map, const EqualiseOptions& options);

// "Uniformità": the RMS deviation of the step lengths from their mean, as a
// percentage of the mean; 0 for a path of no length.
double Unevenness(const MapTableType& map, PathMeasure measure, bool cyclic);

struct ClosedCycle {
    MapTableType map{};
    int blended = 0;       // m, the entries at the end that were blended
    double largestChange = 0; // the measure's distance of the most moved entry
    double wrapStep = 0;   // the step from entry 256 to entry 1 afterwards
    double bound = 0;      // 1.2 times the median of the steps 1..255
};

// Closes the cycle: entries 257 - m .. 256 blend, with weights i / m for the
// i-th of them, toward the straight OKLab path from entry 256 - m to entry 1
// on which entry 256 lies one even step (1 / (m + 1) of the way) before
// entry 1; m is the fewest that bring the wrap step within 1.2 times the
// median step (0 when it already is, 255 at most).
ClosedCycle CloseCycle(const MapTableType& map, PathMeasure measure);

} // namespace sfumatrix::analysis
