/*
 * Measures every entry of a map for the analysis window. One pass stores each entry's OKLCh
 * lightness, chroma and hue and its CIELAB; a second measures CIEDE2000 from each entry to the
 * next, the last wrapping to entry 1, and collects those above the threshold. A stable sort then
 * picks the three largest, and TrendOf reads the lightness trend from the stored L values.
 */
#include "map_analysis.h"

#include "ciede2000.h"
#include "oklab.h"

#include <algorithm>

namespace sfumatrix::analysis {

namespace {

// The chroma OKLab leaves on an 8-bit grey is rounding, at most about 1e-8:
// below this a colour has no hue to show.
constexpr double kGreyChroma = 1e-6;

LightnessTrend TrendOf(const std::array<EntryMeasure, kMapEntries>& entries)
{
    // Two flags, any rise and any fall, decide the trend; the wrap is not compared.
    bool rises = false;
    bool falls = false;
    for (std::size_t k = 1; k < entries.size(); ++k) {
        rises = rises || entries[k].L > entries[k - 1].L;
        falls = falls || entries[k].L < entries[k - 1].L;
    }
    if (rises && falls)
        return LightnessTrend::NotMonotonic;
    if (rises)
        return LightnessTrend::Increasing;
    return falls ? LightnessTrend::Decreasing : LightnessTrend::Constant;
}

} // namespace

MapAnalysis AnalyzeMap(const MapTableType& map, double threshold)
{
    MapAnalysis result;
    std::array<CieLab, kMapEntries> lab;
    for (int k = 1; k <= kMapEntries; ++k) {
        const design::OkLch lch = design::OkLchOf(design::OkLabOf(map(k)));
        EntryMeasure& m = result.entries[static_cast<std::size_t>(k - 1)];
        m.L = lch.L;
        m.C = lch.C;
        // Near-grey entries get hue 0, so a rounding-level chroma doesn't scatter hue points.
        m.h = lch.C < kGreyChroma ? 0.0 : lch.h;
        lab[static_cast<std::size_t>(k - 1)] = CieLabOf(map(k));
    }
    std::vector<Step> steps;
    steps.reserve(kMapEntries);
    for (std::size_t k = 0; k < lab.size(); ++k) {
        // The modulo makes the last step the wrap from entry 256 to entry 1.
        const double step = DeltaE2000(lab[k], lab[(k + 1) % lab.size()]);
        result.entries[k].step = step;
        steps.push_back({static_cast<int>(k) + 1, step});
        if (step > threshold)
            result.jumps.push_back(steps.back());
    }
    // Taken before sorting, while the last step is still the wrap.
    result.wrap = steps.back();
    // Stable, so equal steps keep entry order and ties list the lower entry first; 256 steps
    // always leave three to take.
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.deltaE > b.deltaE; });
    result.largest.assign(steps.begin(), steps.begin() + 3);
    result.lightness = TrendOf(result.entries);
    return result;
}

} // namespace sfumatrix::analysis
