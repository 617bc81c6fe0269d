// A picture's dominant colours (image_palette.h): k-means in OKLab over sampled pixels.

#include "image_palette.h"

#include "image_checks.h"
#include "oklab.h"
#include "random_generator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace sfumatrix::design {

namespace {

constexpr int kFewestColours = 2;
constexpr int kMostColours = 32;
constexpr int kMostIterations = 100;

// The distinct colours of the sample, as 0xRRGGBB in increasing order, with
// how many sampled pixels have each.
struct ColourCounts {
    std::vector<std::uint32_t> colours;
    std::vector<std::uint32_t> counts;
    std::int64_t samples = 0;
};

// Three counting passes over the 24 bits of 0xRRGGBB: a million colours in
// a few milliseconds, where a comparison sort takes ten times as long.
void SortColours(std::vector<std::uint32_t>& colours)
{
    std::vector<std::uint32_t> other(colours.size());
    for (int shift = 0; shift < 24; shift += 8) {
        std::array<std::size_t, 257> starts{};
        for (std::uint32_t c : colours)
            ++starts[(c >> shift & 0xFF) + 1];
        for (std::size_t i = 1; i < starts.size(); ++i)
            starts[i] += starts[i - 1];
        for (std::uint32_t c : colours)
            other[starts[c >> shift & 0xFF]++] = c;
        colours.swap(other);
    }
}

// At most kMostSampledPixels pixels, the i-th of m at index floor(i·n/m):
// spread evenly over the picture, the same ones every time.
ColourCounts SampledColours(const RgbImage& image)
{
    const std::uint64_t n = static_cast<std::uint64_t>(image.width) * static_cast<std::uint64_t>(image.height);
    const std::uint64_t m = std::min<std::uint64_t>(n, kMostSampledPixels);
    std::vector<std::uint32_t> sample(m);
    for (std::uint64_t i = 0; i < m; ++i) {
        const auto index = static_cast<std::uint64_t>(static_cast<unsigned __int128>(i) * n / m);
        const std::uint8_t* p = image.pixels.data() + index * 3;
        sample[i] = std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
    }
    SortColours(sample);
    ColourCounts counted;
    counted.samples = static_cast<std::int64_t>(m);
    for (std::size_t i = 0; i < sample.size();) {
        std::size_t j = i;
        while (j < sample.size() && sample[j] == sample[i])
            ++j;
        counted.colours.push_back(sample[i]);
        counted.counts.push_back(static_cast<std::uint32_t>(j - i));
        i = j;
    }
    return counted;
}

MapEntry EntryOfKey(std::uint32_t colour)
{
    return {static_cast<std::int16_t>(colour >> 16), static_cast<std::int16_t>(colour >> 8 & 0xFF),
            static_cast<std::int16_t>(colour & 0xFF)};
}

// Weighted points in OKLab, one array per coordinate so the distance loop stays simple.
struct Points {
    std::vector<double> L, a, b, weight;
    std::size_t size() const { return L.size(); }
};

Points OkLabPoints(const ColourCounts& counted)
{
    std::array<double, 256> linear{};
    for (int c = 0; c < 256; ++c)
        linear[c] = SrgbToLinear(c / 255.0);
    Points points;
    for (std::size_t i = 0; i < counted.colours.size(); ++i) {
        const std::uint32_t colour = counted.colours[i];
        const OkLab lab = OkLabOf(LinearRgb{linear[colour >> 16], linear[colour >> 8 & 0xFF], linear[colour & 0xFF]});
        points.L.push_back(lab.L);
        points.a.push_back(lab.a);
        points.b.push_back(lab.b);
        points.weight.push_back(counted.counts[i]);
    }
    return points;
}

double Distance2(const Points& points, std::size_t i, const OkLab& centre)
{
    const double dL = points.L[i] - centre.L;
    const double da = points.a[i] - centre.a;
    const double db = points.b[i] - centre.b;
    return dL * dL + da * da + db * db;
}

OkLab PointAt(const Points& points, std::size_t i)
{
    return {points.L[i], points.a[i], points.b[i]};
}

// The index whose weight share the draw r (0 <= r < total) falls in; the
// last one of positive weight should rounding run past the end.
std::size_t Drawn(const std::vector<double>& weights, double r)
{
    std::size_t last = 0;
    double running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0)
            continue;
        running += weights[i];
        last = i;
        if (r < running)
            return i;
    }
    return last;
}

// k-means++: the first centre drawn by weight, each next by weight times the
// squared distance to the nearest centre so far.
std::vector<OkLab> SeededCentres(const Points& points, int k, RandomGenerator& random)
{
    std::vector<double> chance(points.weight);
    double total = 0;
    for (double w : chance)
        total += w;
    std::vector<OkLab> centres{PointAt(points, Drawn(chance, random.uniform() * total))};
    std::vector<double> nearest(points.size(), std::numeric_limits<double>::infinity());
    while (static_cast<int>(centres.size()) < k) {
        total = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            nearest[i] = std::min(nearest[i], Distance2(points, i, centres.back()));
            chance[i] = points.weight[i] * nearest[i];
            total += chance[i];
        }
        centres.push_back(PointAt(points, Drawn(chance, random.uniform() * total)));
    }
    return centres;
}

// Lloyd's assignment with Hamerly's bounds: upper[i] bounds the distance to
// the point's centre, lower[i] the distance to any other. A point whose upper
// bound is below both its lower bound and half the gap from its centre to the
// nearest other centre cannot change cluster and is not measured again.
struct Bounds {
    std::vector<double> upper;
    std::vector<double> lower;
};

// Sets the point's cluster to its nearest centre (the lower index on a tie)
// and its bounds to the distances; returns whether the cluster changed.
bool Measure(const Points& points, std::size_t i, const std::vector<OkLab>& centres, std::vector<int>& cluster,
             Bounds& bounds)
{
    int best = 0;
    double bestDistance = std::numeric_limits<double>::infinity();
    double second = std::numeric_limits<double>::infinity();
    for (int c = 0; c < static_cast<int>(centres.size()); ++c) {
        const double d = Distance2(points, i, centres[static_cast<std::size_t>(c)]);
        if (d < bestDistance) {
            second = bestDistance;
            bestDistance = d;
            best = c;
        } else if (d < second) {
            second = d;
        }
    }
    bounds.upper[i] = std::sqrt(bestDistance);
    bounds.lower[i] = std::sqrt(second);
    const bool changed = cluster[i] != best;
    cluster[i] = best;
    return changed;
}

// Returns how many points changed cluster.
std::size_t Assign(const Points& points, const std::vector<OkLab>& centres, std::vector<int>& cluster,
                   Bounds& bounds)
{
    const std::size_t k = centres.size();
    std::vector<double> halfGap(k, std::numeric_limits<double>::infinity());
    for (std::size_t c = 0; c < k; ++c)
        for (std::size_t other = 0; other < k; ++other)
            if (other != c) {
                const OkLab& p = centres[c];
                const OkLab& q = centres[other];
                const double d = std::sqrt((p.L - q.L) * (p.L - q.L) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b));
                halfGap[c] = std::min(halfGap[c], d / 2);
            }
    std::size_t changed = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (cluster[i] >= 0) {
            const auto own = static_cast<std::size_t>(cluster[i]);
            const double bound = std::max(halfGap[own], bounds.lower[i]);
            if (bounds.upper[i] < bound)
                continue;
            bounds.upper[i] = std::sqrt(Distance2(points, i, centres[own]));
            if (bounds.upper[i] < bound)
                continue;
        }
        changed += Measure(points, i, centres, cluster, bounds) ? 1 : 0;
    }
    return changed;
}

// After the centres move, each upper bound grows by its centre's move and
// each lower bound shrinks by the largest move of another centre.
void LoosenBounds(const std::vector<OkLab>& before, const std::vector<OkLab>& after, const std::vector<int>& cluster,
                  Bounds& bounds)
{
    std::vector<double> moved(before.size());
    std::size_t farthest = 0;
    double secondFarthest = 0;
    for (std::size_t c = 0; c < before.size(); ++c) {
        const OkLab& p = before[c];
        const OkLab& q = after[c];
        moved[c] = std::sqrt((p.L - q.L) * (p.L - q.L) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b));
        if (moved[c] > moved[farthest]) {
            secondFarthest = moved[farthest];
            farthest = c;
        } else if (c != farthest && moved[c] > secondFarthest) {
            secondFarthest = moved[c];
        }
    }
    for (std::size_t i = 0; i < cluster.size(); ++i) {
        const auto own = static_cast<std::size_t>(cluster[i]);
        bounds.upper[i] += moved[own];
        bounds.lower[i] -= own == farthest ? secondFarthest : moved[farthest];
    }
}

// An empty cluster takes the point farthest from its own centre among the
// clusters of two points or more (the first such on a tie).
void RefillEmptyClusters(const Points& points, const std::vector<OkLab>& centres, std::vector<int>& cluster,
                         Bounds& bounds)
{
    std::vector<std::size_t> members(centres.size(), 0);
    for (int c : cluster)
        ++members[static_cast<std::size_t>(c)];
    for (std::size_t empty = 0; empty < centres.size(); ++empty) {
        if (members[empty] != 0)
            continue;
        std::size_t farthest = points.size();
        double farthestDistance = -1;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto own = static_cast<std::size_t>(cluster[i]);
            if (members[own] < 2)
                continue;
            const double d = Distance2(points, i, centres[own]);
            if (d > farthestDistance) {
                farthestDistance = d;
                farthest = i;
            }
        }
        --members[static_cast<std::size_t>(cluster[farthest])];
        cluster[farthest] = static_cast<int>(empty);
        members[empty] = 1;
        // Measured afresh next time.
        bounds.upper[farthest] = std::numeric_limits<double>::infinity();
        bounds.lower[farthest] = 0;
    }
}

// Each centre moves to the weighted mean of its points; returns each cluster's weight.
std::vector<double> MoveCentres(const Points& points, const std::vector<int>& cluster, std::vector<OkLab>& centres)
{
    std::vector<OkLab> sums(centres.size());
    std::vector<double> weights(centres.size(), 0);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto c = static_cast<std::size_t>(cluster[i]);
        const double w = points.weight[i];
        sums[c].L += w * points.L[i];
        sums[c].a += w * points.a[i];
        sums[c].b += w * points.b[i];
        weights[c] += w;
    }
    for (std::size_t c = 0; c < centres.size(); ++c)
        if (weights[c] > 0)
            centres[c] = {sums[c].L / weights[c], sums[c].a / weights[c], sums[c].b / weights[c]};
    return weights;
}

} // namespace

std::vector<DominantColour> DominantColours(const RgbImage& image, int k, std::uint64_t seed)
{
    if (k < kFewestColours || k > kMostColours)
        throw std::invalid_argument("dominant colours: K outside 2..32");
    CheckImage(image);
    const ColourCounts counted = SampledColours(image);
    const auto samples = static_cast<double>(counted.samples);
    std::vector<DominantColour> found;
    if (counted.colours.size() <= static_cast<std::size_t>(k)) {
        for (std::size_t i = 0; i < counted.colours.size(); ++i)
            found.push_back({EntryOfKey(counted.colours[i]), counted.counts[i] / samples});
        return found;
    }

    const Points points = OkLabPoints(counted);
    RandomGenerator random(seed);
    std::vector<OkLab> centres = SeededCentres(points, k, random);
    std::vector<int> cluster(points.size(), -1);
    Bounds bounds{std::vector<double>(points.size()), std::vector<double>(points.size())};
    std::vector<double> weights;
    for (int iteration = 0; iteration < kMostIterations; ++iteration) {
        if (Assign(points, centres, cluster, bounds) == 0 && iteration > 0)
            break;
        RefillEmptyClusters(points, centres, cluster, bounds);
        const std::vector<OkLab> before = centres;
        weights = MoveCentres(points, cluster, centres);
        LoosenBounds(before, centres, cluster, bounds);
    }
    for (std::size_t c = 0; c < centres.size(); ++c)
        found.push_back({EntryOf(centres[c]), weights[c] / samples});
    return found;
}

} // namespace sfumatrix::design
