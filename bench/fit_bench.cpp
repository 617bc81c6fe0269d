// Finding the fewest positioned keys that give a map back, on maps of the usual kinds.

#include "map_generation.h"
#include "positioned_keys.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using sfumatrix::MapEntry;
using sfumatrix::MapTableType;

std::int16_t Component(double x) { return static_cast<std::int16_t>(std::lround(std::clamp(x, 0.0, 255.0))); }

// Maps of the kinds fractal palettes are made of.
MapTableType Map(int kind)
{
    MapTableType map;
    std::mt19937 random(5);
    for (int j = 1; j <= 256; ++j) {
        const double x = (j - 1) / 255.0;
        MapEntry& e = map.at(j);
        switch (kind) {
        case 0: // smooth waves, as most downloaded maps are
            e = MapEntry{Component(127.5 + 127.5 * std::sin(6.2832 * x)),
                         Component(127.5 + 127.5 * std::sin(6.2832 * 2 * x + 1)),
                         Component(127.5 + 127.5 * std::cos(6.2832 * 3 * x))};
            break;
        case 1: // noise: every entry a key
            e = MapEntry{static_cast<std::int16_t>(random() % 256), static_cast<std::int16_t>(random() % 256),
                         static_cast<std::int16_t>(random() % 256)};
            break;
        case 2: // one colour throughout: every segment fits to its end
            e = MapEntry{40, 80, 120};
            break;
        default: // a map this program generated from eight keys
            break;
        }
    }
    if (kind == 3) {
        std::vector<sfumatrix::KeyColor> keys;
        for (int i = 0; i < 8; ++i)
            keys.push_back({static_cast<std::int16_t>(i * 97 % 256), static_cast<std::int16_t>(i * 31 % 256),
                            static_cast<std::int16_t>(255 - i * 13 % 256), 0});
        map = sfumatrix::GenerateMap(keys).map;
    }
    return map;
}

// Target: at most 20 ms per map at tolerance 0 and 2.
void BM_FitKeyColors(benchmark::State& state)
{
    const MapTableType map = Map(static_cast<int>(state.range(0)));
    const int tolerance = static_cast<int>(state.range(1));
    std::size_t keys = 0;
    for (auto _ : state) {
        auto fitted = sfumatrix::FitKeyColors(map, tolerance);
        keys = fitted.size();
        benchmark::DoNotOptimize(fitted);
    }
    state.counters["keys"] = static_cast<double>(keys);
}
BENCHMARK(BM_FitKeyColors)
    ->ArgNames({"map", "tolerance"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 2}})
    ->Unit(benchmark::kMillisecond);

} // namespace
