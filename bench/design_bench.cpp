// Designing a map as the random palette and colour adjustment windows do, on every change.

#include "adjustment.h"
#include "positioned_keys.h"
#include "random_palette.h"

#include <benchmark/benchmark.h>

namespace {

using namespace sfumatrix;

// What the window does on each change of a random palette's options: the
// map, then its exact keys. Target: within 16 ms with the preview's
// recolouring (measured in fractal_bench).
void BM_RandomPaletteAndKeys(benchmark::State& state)
{
    design::RandomPaletteOptions options;
    options.method = static_cast<design::RandomMethod>(state.range(0));
    options.keys = 16;
    std::uint64_t seed = 0;
    std::size_t keys = 0;
    for (auto _ : state) {
        options.seed = seed++;
        const MapTableType map = design::RandomPalette(options);
        auto fitted = FitKeyColors(map, 0);
        keys = fitted.size();
        benchmark::DoNotOptimize(fitted);
    }
    state.counters["keys"] = static_cast<double>(keys);
}
BENCHMARK(BM_RandomPaletteAndKeys)->ArgName("method")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The same for every step of the adjustment sliders: every option away from
// neutral, so every entry goes the whole way and many need the bisection.
void BM_AdjustmentAndKeys(benchmark::State& state)
{
    design::RandomPaletteOptions options;
    options.method = design::RandomMethod::Cosine;
    options.seed = 5;
    const MapTableType map = design::RandomPalette(options);
    const design::Adjustment adjustment{25, 250, 5, 120, 1.3};
    std::size_t keys = 0;
    for (auto _ : state) {
        const MapTableType adjusted = design::AdjustedMap(map, adjustment);
        auto fitted = FitKeyColors(adjusted, 0);
        keys = fitted.size();
        benchmark::DoNotOptimize(fitted);
    }
    state.counters["keys"] = static_cast<double>(keys);
}
BENCHMARK(BM_AdjustmentAndKeys)->Unit(benchmark::kMillisecond);

// The map alone, without the keys.
void BM_AdjustmentAlone(benchmark::State& state)
{
    design::RandomPaletteOptions options;
    options.method = design::RandomMethod::Cosine;
    options.seed = 5;
    const MapTableType map = design::RandomPalette(options);
    const design::Adjustment adjustment{25, 250, 5, 120, 1.3};
    for (auto _ : state)
        benchmark::DoNotOptimize(design::AdjustedMap(map, adjustment));
}
BENCHMARK(BM_AdjustmentAlone)->Unit(benchmark::kMicrosecond);

} // namespace
