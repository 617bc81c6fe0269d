// Equalising a map along its path through OKLab, its unevenness score, and
// closing a cycle.

#include "equalisation.h"

#include "ciede2000.h"
#include "core_text.h"
#include "oklab.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace sfumatrix::analysis {
namespace {

// Given when the summed step length is not positive: all steps zero under the chosen measure.
const char* const kNoLength = QT_TRANSLATE_NOOP(
    "design", "La mappa non ha nulla da uniformare: secondo la misura scelta tutte le sue voci sono uguali.");

MapEntry Clamped(const MapEntry& e)
{
    // Components are limited to 0..255 before measuring, so an out-of-range entry counts as its
    // nearest valid colour.
    const auto cut = [](std::int16_t c) { return static_cast<std::int16_t>(std::clamp<int>(c, 0, 255)); };
    return {cut(e.R), cut(e.G), cut(e.B)};
}

double Distance(const MapEntry& from, const MapEntry& to, PathMeasure measure)
{
    switch (measure) {
    case PathMeasure::lightness:
        return std::fabs(design::OkLabOf(to).L - design::OkLabOf(from).L);
    case PathMeasure::colour: {
        const design::OkLab a = design::OkLabOf(from), b = design::OkLabOf(to);
        return std::sqrt((b.L - a.L) * (b.L - a.L) + (b.a - a.a) * (b.a - a.a) + (b.b - a.b) * (b.b - a.b));
    }
    case PathMeasure::ciede2000:
        return DeltaE2000(CieLabOf(from), CieLabOf(to));
    }
    // Reached only by a measure outside the three listed.
    return 0.0;
}

design::OkLab Mix(const design::OkLab& a, const design::OkLab& b, double t)
{
    return {a.L + (b.L - a.L) * t, a.a + (b.a - a.a) * t, a.b + (b.b - a.b) * t};
}

// Taken by value, so sorting leaves the caller's vector alone; with an even count the two middle
// values are averaged, e.g. {1, 2, 3, 4} gives 2.5.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

} // namespace

std::vector<double> StepLengths(const MapTableType& map, PathMeasure measure, bool cyclic)
{
    std::vector<double> steps;
    steps.reserve(kMapEntries);
    // 255 steps for an open path; the cyclic wrap makes 256.
    for (int k = 1; k < kMapEntries; ++k)
        steps.push_back(Distance(Clamped(map(k)), Clamped(map(k + 1)), measure));
    if (cyclic)
        steps.push_back(Distance(Clamped(map(kMapEntries)), Clamped(map(1)), measure));
    return steps;
}

std::array<double, kMapEntries> TargetShares(bool cyclic, const std::optional<EntryUse>& use)
{
    std::array<double, kMapEntries> shares{};
    // Evenly, entry 256 gets 255/255 = 1 on an open path, the path's end, but 255/256 on a cycle,
    // one step before returning to entry 1.
    const double evenEnd = cyclic ? kMapEntries : kMapEntries - 1;
    bool weighted = use.has_value();
    if (weighted) {
        double total = 0.0;
        for (double u : *use) {
            // Any negative or non-finite use, or a total that is zero or not finite, falls back to
            // even shares.
            if (!std::isfinite(u) || u < 0.0)
                weighted = false;
            total += u;
        }
        weighted = weighted && total > 0.0 && std::isfinite(total);
    }
    if (!weighted) {
        for (int k = 0; k < kMapEntries; ++k)
            shares[static_cast<std::size_t>(k)] = k / evenEnd;
        return shares;
    }
    const EntryUse& u = *use;
    std::array<double, kMapEntries> w{};
    for (std::size_t k = 1; k < kMapEntries; ++k)
        w[k] = w[k - 1] + (u[k - 1] + u[k]) / 2.0;
    const double end = cyclic ? w[kMapEntries - 1] + (u[kMapEntries - 1] + u[0]) / 2.0 : w[kMapEntries - 1];
    for (std::size_t k = 0; k < kMapEntries; ++k)
        shares[k] = w[k] / end;
    return shares;
}

Equalised Equalise(const MapTableType& map, const EqualiseOptions& options)
{
    const std::vector<double> steps = StepLengths(map, options.measure, options.cyclic);
    const double total = std::accumulate(steps.begin(), steps.end(), 0.0);
    // Written as !(total > 0) so a NaN total is refused as well.
    if (!(total > 0.0))
        return {std::nullopt, kNoLength};
    std::array<design::OkLab, kMapEntries + 1> points{}; // entry k at [k - 1], entry 1 again at [256]
    for (int k = 1; k <= kMapEntries; ++k)
        points[static_cast<std::size_t>(k - 1)] = design::OkLabOf(Clamped(map(k)));
    // Entry 1 repeated after entry 256 lets the cyclic wrap step interpolate like any other.
    points[kMapEntries] = points[0];

    const std::array<double, kMapEntries> shares = TargetShares(options.cyclic, options.use);
    MapTableType out{};
    std::size_t step = 0; // the step that holds the target, from points[step] to points[step + 1]
    double before = 0.0;  // the path's length before that step
    // Targets never decrease with k, so the step index only moves forward and the whole resampling
    // is a single pass.
    for (int k = 1; k <= kMapEntries; ++k) {
        const double target = total * shares[static_cast<std::size_t>(k - 1)];
        // Move on past the steps that end before the target, and past steps
        // of no length, but never beyond the path's last step.
        while (step + 1 < steps.size() && (steps[step] == 0.0 || before + steps[step] < target)) {
            before += steps[step];
            ++step;
        }
        // A zero-length step is held only when it is the last one; t = 1 puts the entry at its end
        // point.
        double t = steps[step] > 0.0 ? (target - before) / steps[step] : 1.0;
        // Rounding can leave a target just outside the step; clamping keeps the point on it.
        t = std::clamp(t, 0.0, 1.0);
        out(k) = design::EntryOf(Mix(points[step], points[step + 1], t));
    }
    return {out, {}};
}

double Unevenness(const MapTableType& map, PathMeasure measure, bool cyclic)
{
    const std::vector<double> steps = StepLengths(map, measure, cyclic);
    // StepLengths always returns 255 or 256 steps, so the division has a nonzero count.
    const double mean = std::accumulate(steps.begin(), steps.end(), 0.0) / static_cast<double>(steps.size());
    if (!(mean > 0.0))
        return 0.0;
    double squares = 0.0;
    for (double d : steps)
        squares += (d - mean) * (d - mean);
    // The coefficient of variation in percent: steps 1 and 3 have mean 2 and RMS deviation 1,
    // giving 50.
    return 100.0 * std::sqrt(squares / static_cast<double>(steps.size())) / mean;
}

ClosedCycle CloseCycle(const MapTableType& map, PathMeasure measure)
{
    ClosedCycle closed;
    MapTableType clamped{};
    for (int k = 1; k <= kMapEntries; ++k)
        clamped(k) = Clamped(map(k));
    closed.map = clamped;
    // The bound comes from the 255 open steps, without the wrap being judged.
    closed.bound = 1.2 * Median(StepLengths(clamped, measure, false));
    closed.wrapStep = Distance(clamped(kMapEntries), clamped(1), measure);
    // A wrap already within bound returns the clamped map with blended 0.
    if (closed.wrapStep <= closed.bound)
        return closed;

    const design::OkLab first = design::OkLabOf(clamped(1));
    std::optional<ClosedCycle> best;
    // Trials run from m = 1 upward and the first that fits returns, so the smallest fitting m is
    // used.
    for (int m = 1; m < kMapEntries - 1; ++m) {
        ClosedCycle trial = closed;
        trial.blended = m;
        const design::OkLab from = design::OkLabOf(clamped(kMapEntries - m));
        for (int i = 1; i <= m; ++i) {
            const int k = kMapEntries - m + i;
            // Entry 256 - m + i goes toward the point i / (m + 1) of the way along the straight
            // path, with weight i / m; for m = 1, entry 256 becomes the midpoint of entry 255 and
            // entry 1.
            const design::OkLab onPath = Mix(from, first, static_cast<double>(i) / (m + 1));
            const design::OkLab blended = Mix(design::OkLabOf(clamped(k)), onPath, static_cast<double>(i) / m);
            trial.map(k) = design::EntryOf(blended);
            // Changes are measured against the clamped original, not the previous trial.
            trial.largestChange = std::max(trial.largestChange, Distance(clamped(k), trial.map(k), measure));
        }
        trial.wrapStep = Distance(trial.map(kMapEntries), clamped(1), measure);
        if (trial.wrapStep <= trial.bound)
            return trial;
        // When no trial fits, the one with the shortest wrap step is returned; the first trial
        // always sets best.
        if (!best || trial.wrapStep < best->wrapStep)
            best = trial;
    }
    return *best;
}

} // namespace sfumatrix::analysis
