// Colour cycling at 1024 x 768: each frame recolours the escape counts with
// the map turned one step further, into an image kept from frame to frame,
// as the preview does. Frames are timed one by one for about 10 s and the
// 99th percentile is reported: a display at 60 Hz gives a frame 16.7 ms, and
// the target for the recolouring is at most 2 ms, so that no frame is dropped.

#include "colour_cycle.h"
#include "coloring.h"
#include "fast_iteration.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using namespace sfumatrix;
using namespace sfumatrix::fractal;

MapTableType Map()
{
    MapTableType map;
    for (int entry = 1; entry <= kMapEntries; ++entry)
        map.at(entry) = {static_cast<std::int16_t>(entry - 1), static_cast<std::int16_t>(255 - entry % 256),
                         static_cast<std::int16_t>(entry * 5 % 256)};
    return map;
}

void BM_CycleFrame(benchmark::State& state)
{
    IterationRequest request;
    request.size = {1024, 768};
    request.fractal.iterations = 1024;
    const EscapeImage counts = *IterateFast(request);
    const MapTableType map = Map();
    const bool smooth = state.range(0) != 0;
    std::vector<Rgb32> frame(static_cast<std::size_t>(request.size.pixels()));
    std::vector<double> milliseconds;
    double position = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        position = animation::CyclePositionAfter(position, 1.0 / 60, {32, animation::CycleDirection::Forward});
        ColorImage(counts, map, {smooth, animation::CycleOffset(position)}, frame);
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    const auto at = [&](double share) {
        return milliseconds[std::min(milliseconds.size() - 1, static_cast<std::size_t>(share * milliseconds.size()))];
    };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = milliseconds.back();
    state.SetLabel(smooth ? "1024x768, smooth" : "1024x768, plain");
}
BENCHMARK(BM_CycleFrame)->Arg(0)->Arg(1)->MinTime(10.0)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
