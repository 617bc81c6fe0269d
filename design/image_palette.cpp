#include "image_palette.h"

#include "image_checks.h"
#include "positioned_keys.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace sfumatrix::design {

namespace {

// The pixel nearest to a coordinate, halves up, kept inside 0..size-1.
int NearestPixel(double coordinate, int size)
{
    const double nearest = std::floor(coordinate + 0.5);
    return static_cast<int>(std::clamp(nearest, 0.0, static_cast<double>(size - 1)));
}

// The mean of the square around (x, y) clipped to the picture, per channel, halves up.
MapEntry SquareMean(const RgbImage& image, int x, int y, int radius)
{
    const int left = std::max(0, x - radius);
    const int right = std::min(image.width - 1, x + radius);
    const int top = std::max(0, y - radius);
    const int bottom = std::min(image.height - 1, y + radius);
    std::int64_t sums[3] = {0, 0, 0};
    for (int row = top; row <= bottom; ++row) {
        const std::uint8_t* pixel
            = image.pixels.data() + (static_cast<std::size_t>(row) * static_cast<std::size_t>(image.width) + left) * 3;
        for (int column = left; column <= right; ++column, pixel += 3)
            for (int c = 0; c < 3; ++c)
                sums[c] += pixel[c];
    }
    const std::int64_t count = static_cast<std::int64_t>(right - left + 1) * (bottom - top + 1);
    const auto mean = [count](std::int64_t sum) { return static_cast<std::int16_t>((2 * sum + count) / (2 * count)); };
    return {mean(sums[0]), mean(sums[1]), mean(sums[2])};
}

// Where the polyline is after `distance` along it, walking on from segment `segment`.
PathPoint PointAt(std::span<const PathPoint> path, const std::vector<double>& lengths, double distance,
                  std::size_t& segment, double& segmentStart)
{
    while (segment + 1 < lengths.size() && distance > segmentStart + lengths[segment]) {
        segmentStart += lengths[segment];
        ++segment;
    }
    const PathPoint& from = path[segment];
    const PathPoint& to = path[segment + 1];
    const double t = lengths[segment] > 0 ? std::clamp((distance - segmentStart) / lengths[segment], 0.0, 1.0) : 0.0;
    return {from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)};
}

// Entries 1..256 split among the colours in proportion to their shares, each
// at least one, by largest remainders (the earlier colour first on a tie).
std::vector<int> EntriesByShare(std::span<const DominantColour> colours)
{
    const std::size_t n = colours.size();
    double total = 0;
    for (const DominantColour& colour : colours) {
        if (!(colour.share >= 0) || !std::isfinite(colour.share))
            throw std::invalid_argument("a colour's share must be a number of 0 or more");
        total += colour.share;
    }
    const int spare = kMapEntries - static_cast<int>(n);
    std::vector<int> entries(n, 1);
    std::vector<double> remainders(n, 0);
    int given = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double quota = total > 0 ? spare * (colours[i].share / total) : static_cast<double>(spare) / n;
        const int whole = std::min(spare - given, static_cast<int>(std::floor(quota)));
        entries[i] += whole;
        given += whole;
        remainders[i] = quota - whole;
    }
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
    for (std::size_t i = 0; given < spare; i = (i + 1) % n, ++given)
        ++entries[order[i]];
    return entries;
}

} // namespace

MapTableType PaletteAlongPath(const RgbImage& image, std::span<const PathPoint> path, int radius)
{
    CheckImage(image);
    if (path.size() < 2)
        throw std::invalid_argument("a path needs two points or more");
    if (radius < 0)
        throw std::invalid_argument("a negative radius");
    for (const PathPoint& point : path)
        if (!std::isfinite(point.x) || !std::isfinite(point.y))
            throw std::invalid_argument("a path point is not a finite number");

    std::vector<double> lengths;
    double total = 0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        lengths.push_back(std::hypot(path[i + 1].x - path[i].x, path[i + 1].y - path[i].y));
        total += lengths.back();
    }
    if (!std::isfinite(total))
        throw std::invalid_argument("a path too long to measure");

    MapTableType map;
    std::size_t segment = 0;
    double segmentStart = 0;
    for (int k = 1; k <= kMapEntries; ++k) {
        PathPoint point = path.front();
        if (k == kMapEntries && total > 0)
            point = path.back();
        else if (total > 0)
            point = PointAt(path, lengths, total * (k - 1) / (kMapEntries - 1), segment, segmentStart);
        map(k) = SquareMean(image, NearestPixel(point.x, image.width), NearestPixel(point.y, image.height), radius);
    }
    return map;
}

MapTableType PaletteOfColours(std::span<const DominantColour> ordered, bool proportional)
{
    const std::size_t n = ordered.size();
    if (n == 0 || n > static_cast<std::size_t>(kMapEntries))
        throw std::invalid_argument("a palette of colours needs 1 to 256 colours");
    if (n == 1) {
        MapTableType flat;
        flat.fill(ordered.front().colour);
        return flat;
    }
    std::vector<int> positions(n);
    if (proportional) {
        // Each colour owns a run of entries as long as its share; its key sits
        // in the middle of the run, the first colour's at 1, the last's at 256.
        const std::vector<int> entries = EntriesByShare(ordered);
        int first = 1;
        for (std::size_t i = 0; i < n; ++i) {
            positions[i] = first + (entries[i] - 1) / 2;
            first += entries[i];
        }
        positions.front() = 1;
        positions.back() = kMapEntries;
    } else {
        const int gaps = static_cast<int>(n) - 1;
        for (int i = 0; i <= gaps; ++i)
            positions[i] = 1 + (2 * (kMapEntries - 1) * i + gaps) / (2 * gaps);
    }
    std::vector<PositionedKey> keys;
    for (std::size_t i = 0; i < n; ++i) {
        const MapEntry& c = ordered[i].colour;
        keys.push_back({c.R, c.G, c.B, positions[i]});
    }
    return GeneratePositionedMap(keys).map;
}

} // namespace sfumatrix::design
