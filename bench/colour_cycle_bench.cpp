// Colour cycling at 1024 x 768: each frame recolours the escape counts with
// the map turned one step further, into an image kept from frame to frame,
// as the preview does. Frames are timed one by one for about 10 s and the
// 99th percentile is reported: a display at 60 Hz gives a frame 16.7 ms, and
// the target for the recolouring is at most 2 ms, so that no frame is dropped.
// Wall-clock percentiles include the time other processes took the core;
// the thread's own CPU time per frame (cpu_*) shows the recolouring alone.

#include "colour_cycle.h"
#include "coloring.h"
#include "fast_iteration.h"
#include "smooth_frames.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include <time.h>

namespace {

using namespace sfumatrix;
using namespace sfumatrix::fractal;

double ThreadMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The value below which `share` of the sorted samples lie.
double Percentile(const std::vector<double>& sorted, double share)
{
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(share * static_cast<double>(sorted.size())))];
}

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
    // What the preview colours a frame with: the plain lookup, or the
    // prepared blends (prepared once per image, not per frame).
    animation::SmoothFrames smoothFrames;
    if (smooth)
        smoothFrames.prepare(counts);
    std::vector<double> milliseconds, cpuMilliseconds;
    double position = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadMilliseconds();
        position = animation::CyclePositionAfter(position, 1.0 / 60, {32, animation::CycleDirection::Forward});
        if (smooth)
            smoothFrames.colour(map, animation::CycleOffset(position), frame);
        else
            ColorImage(counts, map, {false, animation::CycleOffset(position)}, frame);
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
        cpuMilliseconds.push_back(ThreadMilliseconds() - cpuStart);
        milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    std::sort(cpuMilliseconds.begin(), cpuMilliseconds.end());
    state.counters["p50_ms"] = Percentile(milliseconds, 0.50);
    state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
    state.counters["max_ms"] = milliseconds.back();
    state.counters["cpu_p99_ms"] = Percentile(cpuMilliseconds, 0.99);
    state.SetLabel(smooth ? "1024x768, smooth" : "1024x768, plain");
}
BENCHMARK(BM_CycleFrame)->Arg(0)->Arg(1)->MinTime(10.0)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
