// Dominant colours of a photograph-sized picture: 6000 x 4000 pixels of
// smooth gradients, a few soft blobs of colour and grain. Target: K = 8 well
// within a second. Path sampling, for comparison, on the same picture.

#include "image_palette.h"
#include "random_generator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace sfumatrix::design;

const RgbImage& Photograph()
{
    static const RgbImage image = [] {
        RgbImage picture{6000, 4000, {}};
        picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
        RandomGenerator random(42);
        std::uint8_t* out = picture.pixels.data();
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const double u = x / 6000.0;
                const double v = y / 4000.0;
                const double sky = std::exp(-((u - 0.3) * (u - 0.3) + (v - 0.25) * (v - 0.25)) * 12);
                const double leaf = std::exp(-((u - 0.75) * (u - 0.75) + (v - 0.7) * (v - 0.7)) * 9);
                const double channels[3] = {60 + 120 * u + 70 * sky - 30 * leaf, 50 + 90 * v + 40 * sky + 80 * leaf,
                                            90 + 110 * (1 - v) * sky + 20 * u};
                for (double c : channels) {
                    const double grain = (random.uniform() - 0.5) * 24;
                    *out++ = static_cast<std::uint8_t>(std::clamp(std::lround(c + grain), 0L, 255L));
                }
            }
        return picture;
    }();
    return image;
}

void DominantEight(benchmark::State& state)
{
    const RgbImage& image = Photograph();
    std::uint64_t seed = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(DominantColours(image, 8, seed++));
}
BENCHMARK(DominantEight)->Unit(benchmark::kMillisecond)->Iterations(5);

void DominantThirtyTwo(benchmark::State& state)
{
    const RgbImage& image = Photograph();
    std::uint64_t seed = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(DominantColours(image, 32, seed++));
}
BENCHMARK(DominantThirtyTwo)->Unit(benchmark::kMillisecond)->Iterations(3);

void DiagonalWithRadius(benchmark::State& state)
{
    const RgbImage& image = Photograph();
    const std::vector<PathPoint> path = {{0, 0}, {5999, 3999}};
    for (auto _ : state)
        benchmark::DoNotOptimize(PaletteAlongPath(image, path, static_cast<int>(state.range(0))));
}
BENCHMARK(DiagonalWithRadius)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
