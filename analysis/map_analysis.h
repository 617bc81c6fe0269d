#pragma once

// A map measured as the eye sees it: each entry's lightness, chroma and hue, the
// steps between entries and the jumps among them (analysis window, analyze).

#include "palette_state.h"

#include <array>
#include <vector>

namespace sfumatrix::analysis {

inline constexpr double kDefaultJumpThreshold = 5.0;

// One entry of a map as the eye measures it.
struct EntryMeasure {
    double L = 0;      // OKLab lightness, 0..1
    double C = 0;      // OKLab chroma
    double h = 0;      // OKLab hue in degrees, 0..360; 0 for a grey (chroma below 1e-6)
    double step = 0;   // CIEDE2000 to the next entry; entry 256 to entry 1
};

// A step from `entry` to the one after it (256: the wrap to entry 1).
struct Step {
    int entry = 0;
    double deltaE = 0;
    friend bool operator==(const Step&, const Step&) = default;
};

enum class LightnessTrend { Increasing, Decreasing, Constant, NotMonotonic };

struct MapAnalysis {
    std::array<EntryMeasure, kMapEntries> entries{}; // entry k at [k - 1]
    std::vector<Step> jumps;                          // steps above the threshold, by entry
    std::vector<Step> largest;                        // the three largest steps, largest first
    Step wrap;                                        // entry 256 back to entry 1
    // Over entries 1..256 in order, the wrap aside: each step no lower
    // (Increasing) or no higher (Decreasing), not all level (Constant).
    LightnessTrend lightness = LightnessTrend::Constant;
};

// The measures of every entry (components above 255 count as 255), the
// steps whose CIEDE2000 exceeds `threshold`, the three largest (ties: the
// lower entry first) and the lightness trend.
MapAnalysis AnalyzeMap(const MapTableType& map, double threshold = kDefaultJumpThreshold);

} // namespace sfumatrix::analysis
