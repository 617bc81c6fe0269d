// "Uniforma" remakes its trial on every change of an option: equalising a
// map, closing its cycle and scoring it before and after must come within
// 16 ms, a frame.
#include "equalisation.h"

#include <benchmark/benchmark.h>

namespace {

using namespace sfumatrix;

MapTableType Uneven()
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k) {
        const int t = k < 100 ? k / 4 : k - 75;
        map(k) = {static_cast<std::int16_t>(std::min(255, 10 + t)), static_cast<std::int16_t>((t * 3) % 200),
                  static_cast<std::int16_t>(220 - t / 2)};
    }
    return map;
}

// What the dialog does for one change: the map, its closed cycle, two scores.
void BM_EqualiseTrial(benchmark::State& state)
{
    const auto measure = static_cast<analysis::PathMeasure>(state.range(0));
    const MapTableType map = Uneven();
    analysis::EntryUse use;
    for (std::size_t k = 0; k < use.size(); ++k)
        use[k] = 1.0 + static_cast<double>(k % 9);
    for (auto _ : state) {
        const analysis::Equalised even = analysis::Equalise(map, {measure, true, use});
        const analysis::ClosedCycle closed = analysis::CloseCycle(*even.map, measure);
        benchmark::DoNotOptimize(analysis::Unevenness(map, measure, true));
        benchmark::DoNotOptimize(analysis::Unevenness(closed.map, measure, true));
    }
}
BENCHMARK(BM_EqualiseTrial)
    ->Arg(static_cast<int>(analysis::PathMeasure::lightness))
    ->Arg(static_cast<int>(analysis::PathMeasure::colour))
    ->Arg(static_cast<int>(analysis::PathMeasure::ciede2000))
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
