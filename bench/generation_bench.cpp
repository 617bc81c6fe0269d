// The generation of a map from its key colours, from 2 keys to 256.

#include "map_generation.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using sfumatrix::KeyColor;

std::vector<KeyColor> Keys(int n)
{
    std::vector<KeyColor> keys;
    for (int i = 0; i < n; ++i)
        keys.push_back(KeyColor{static_cast<std::int16_t>((i * 97) % 256), static_cast<std::int16_t>((i * 31) % 256),
                                static_cast<std::int16_t>(255 - (i * 13) % 256), 0});
    return keys;
}

// Target: under 2 microseconds per map for 256 key colours.
void BM_GenerateMap(benchmark::State& state)
{
    const std::vector<KeyColor> keys = Keys(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto map = sfumatrix::GenerateMap(keys);
        benchmark::DoNotOptimize(map);
    }
}
BENCHMARK(BM_GenerateMap)->Arg(2)->Arg(3)->Arg(17)->Arg(256);

} // namespace
