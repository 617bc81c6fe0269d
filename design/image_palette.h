#pragma once

// Maps taken from a picture: the colours along a path drawn over it, or its
// dominant colours put in a smooth order.

#include "palette_state.h"

#include <cstdint>
#include <span>
#include <vector>

namespace sfumatrix::design {

// An 8-bit RGB picture, rows top to bottom, 3 bytes a pixel.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

inline constexpr std::int64_t kMostImagePixels = 100'000'000; // larger pictures are refused
inline constexpr std::int64_t kMostSampledPixels = 1'000'000; // dominant colours look at no more

// A point in pixel coordinates: pixel (x, y) has its centre at (x, y).
struct PathPoint {
    double x = 0;
    double y = 0;
};

// Entry k: the pixel nearest to the point at arc length (k − 1)/255 of the
// polyline (2 or more points; from the first to the last), averaged over a
// square of side 2·radius + 1 clipped to the picture (radius 0: the pixel).
MapTableType PaletteAlongPath(const RgbImage& image, std::span<const PathPoint> path, int radius);

struct DominantColour {
    MapEntry colour;
    double share = 0; // of the sampled pixels, 0..1
};

// K (2..32) colours by k-means in OKLab over at most kMostSampledPixels
// taken evenly, seeded from `seed`; in the order found.
std::vector<DominantColour> DominantColours(const RgbImage& image, int k, std::uint64_t seed);

// A smooth order: from the darkest, the nearest unvisited each time, then
// 2-opt on the total OKLab distance of the open path.
std::vector<DominantColour> SmoothOrder(std::vector<DominantColour> colours);

// The map of ordered colours placed as positioned keys: evenly, or each
// taking room in proportion to its share.
MapTableType PaletteOfColours(std::span<const DominantColour> ordered, bool proportional);

} // namespace sfumatrix::design
