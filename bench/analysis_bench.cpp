// The analysis window redraws on every change of the map: everything it
// plots must come within 2 ms a map.
#include "colour_vision.h"
#include "map_analysis.h"

#include <benchmark/benchmark.h>

namespace {

using namespace sfumatrix;

MapTableType Rainbowish()
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map(k) = {static_cast<std::int16_t>((k * 37) % 256), static_cast<std::int16_t>((k * 3) % 256),
                  static_cast<std::int16_t>(255 - k + 1)};
    return map;
}

void BM_AnalyzeMap(benchmark::State& state)
{
    const MapTableType map = Rainbowish();
    for (auto _ : state)
        benchmark::DoNotOptimize(analysis::AnalyzeMap(map));
}
BENCHMARK(BM_AnalyzeMap)->Unit(benchmark::kMicrosecond);

// The curves, the steps, and the four strips (grey and three deficiencies).
void BM_EverythingTheWindowPlots(benchmark::State& state)
{
    const MapTableType map = Rainbowish();
    for (auto _ : state) {
        benchmark::DoNotOptimize(analysis::AnalyzeMap(map));
        for (const auto view : {analysis::ColourVision::Greyscale, analysis::ColourVision::Protanopia,
                                analysis::ColourVision::Deuteranopia, analysis::ColourVision::Tritanopia})
            benchmark::DoNotOptimize(analysis::SimulateMap(map, view, 0.65));
    }
}
BENCHMARK(BM_EverythingTheWindowPlots)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
