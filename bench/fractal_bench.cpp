// The fractal preview's speed: the plain loop (one thread, one point at a
// time, no shortcut) against the fast path on the same views, and the
// recolouring that follows a change of the map. Both loops write into an
// image kept from one render to the next, as the preview does; the fresh
// image variant shows what taking new pages for every render costs.
// Targets: the fast path at least 8x the plain loop on every view on a 2-core
// AVX2 machine; recolouring 640 x 480 within 1 ms. bench_fractal_render
// (fractal_render_bench.cpp) measures `render` as a whole process beside it.

#include "coloring.h"
#include "fast_iteration.h"
#include "plain_iteration.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace sfumatrix::fractal;

IterationRequest Request(int view, int iterations)
{
    IterationRequest request;
    request.size = {1024, 768};
    request.fractal.iterations = static_cast<std::uint32_t>(iterations);
    if (view == 1)
        request.view = View{{-0.743643887, 0.131825904}, 1e-7};
    return request;
}

void Label(benchmark::State& state)
{
    state.SetLabel(std::string(state.range(0) == 0 ? "default view" : "deep zoom") + ", "
                   + std::to_string(state.range(1)) + " iterations");
}

void BM_PlainLoop(benchmark::State& state)
{
    const IterationRequest request = Request(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    EscapeImage image;
    for (auto _ : state) {
        IteratePlainInto(request, image);
        benchmark::DoNotOptimize(image.counts.data());
    }
    Label(state);
}

void BM_FastPath(benchmark::State& state)
{
    const IterationRequest request = Request(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    EscapeImage image;
    for (auto _ : state) {
        IterateFastInto(request, image);
        benchmark::DoNotOptimize(image.counts.data());
    }
    Label(state);
    state.counters["kernel"] = static_cast<double>(BestKernel());
}

void BM_FastPathFreshImage(benchmark::State& state)
{
    const IterationRequest request = Request(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(IterateFast(request));
    Label(state);
}

// Each kernel on one thread: what the vectors give before the threads.
void BM_KernelOneThread(benchmark::State& state)
{
    const auto kernel = static_cast<Kernel>(state.range(2));
    if (!KernelSupported(kernel)) {
        state.SkipWithError("not supported here");
        return;
    }
    const IterationRequest request = Request(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    EscapeImage image;
    for (auto _ : state) {
        IterateFastInto(request, image, {kernel, 1, nullptr});
        benchmark::DoNotOptimize(image.counts.data());
    }
    state.SetLabel(std::string(KernelName(kernel)) + (state.range(0) == 0 ? ", default view" : ", deep zoom") + ", "
                   + std::to_string(state.range(1)) + " iterations");
}

void Views(benchmark::internal::Benchmark* b)
{
    for (int view : {0, 1})
        for (int iterations : {256, 4096})
            b->Args({view, iterations});
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

void KernelViews(benchmark::internal::Benchmark* b)
{
    for (int kernel = 0; kernel <= static_cast<int>(Kernel::Avx512); ++kernel)
        for (int view : {0, 1})
            b->Args({view, 4096, kernel});
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_PlainLoop)->Apply(Views);
BENCHMARK(BM_FastPath)->Apply(Views);
BENCHMARK(BM_FastPathFreshImage)->Apply(Views);
BENCHMARK(BM_KernelOneThread)->Apply(KernelViews);

// A new map over the counts of the last render: a lookup per pixel.
void BM_Recolor640x480(benchmark::State& state)
{
    IterationRequest request;
    request.size = {640, 480};
    const EscapeImage image = *IterateFast(request);
    sfumatrix::MapTableType map;
    for (int j = 1; j <= sfumatrix::kMapEntries; ++j)
        map(j) = sfumatrix::MapEntry{static_cast<std::int16_t>(j - 1), 0, static_cast<std::int16_t>(256 - j)};
    std::vector<Rgb32> pixels(static_cast<std::size_t>(request.size.pixels()));
    const Coloring coloring{state.range(0) != 0, 3};
    for (auto _ : state) {
        ColorImage(image, map, coloring, pixels);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetLabel(coloring.smooth ? "smooth" : "plain");
}
BENCHMARK(BM_Recolor640x480)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
