// The deep-zoom core's speed. A shallow view through the deep core (doubles,
// one thread) against the plain double loop on the same part of the plane;
// deep views of 640 x 360 with the bilinear approximation and without, on
// two threads; and the reference orbit alone. Target: the deep core no
// slower than 1.5x the plain loop on the shallow view (it takes the plain
// loop there itself).

#include "deep_render.h"
#include "plain_iteration.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace {

using namespace sfumatrix;
using namespace sfumatrix::deepzoom;

struct Place {
    const char* name;
    std::string re, im, zoom;
    std::uint32_t iterations;
};

std::string OnePlus(int place, const std::string& digits) { return "1." + std::string(place - 1, '0') + digits; }

// Views near the Misiurewicz point i, and a period-50 minibrot near it.
const Place& PlaceAt(int index)
{
    static const Place places[] = {
        {"shallow seahorse valley, 5.3e7", "-0.743643887", "0.131825904", "5.3333333e7", 1000},
        {"minibrot, 2e35", "0.000000000000000559169022059550748254351207237653925148011528",
         "1.000000000000000557560368995495489453221353815778484345365628", "2e35", 20000},
        {"near i, 2.5e320", "3.3e-321", OnePlus(321, "3"), "2.5e320", 20000},
        {"near i, 1e1086", "3.3e-1087", OnePlus(1087, "3"), "1e1086", 20000},
        // -3/4 never escapes: the orbit runs to its limit, for its time per iteration.
        {"-3/4, 1e320", "-0.75", "0", "1e320", 1000000},
        {"-3/4, 1e1086", "-0.75", "0", "1e1086", 1000000},
    };
    return places[index];
}

Location LocationOf(const Place& p)
{
    return *ReadLocation(p.re, p.im, p.zoom, std::to_string(p.iterations)).location;
}

const ReferenceOrbit& OrbitOf(int index)
{
    static std::map<int, ReferenceOrbit> orbits;
    auto it = orbits.find(index);
    if (it == orbits.end())
        it = orbits.emplace(index, *ReferenceOrbit::Compute(LocationOf(PlaceAt(index)), 10000.0, 360)).first;
    return it->second;
}

constexpr int kWidth = 640, kHeight = 360;

void BM_ShallowPlainLoop(benchmark::State& state)
{
    const Place& p = PlaceAt(0);
    fractal::IterationRequest request;
    request.size = {kWidth, kHeight};
    request.fractal.iterations = p.iterations;
    request.fractal.escapeRadius = 10000.0;
    request.view = {{std::stod(p.re), std::stod(p.im)}, 4.0 / std::stod(p.zoom) * kWidth / kHeight};
    fractal::EscapeImage image;
    for (auto _ : state) {
        fractal::IteratePlainInto(request, image);
        benchmark::DoNotOptimize(image.counts.data());
    }
    state.SetLabel(p.name);
}

void BM_ShallowDeepCore(benchmark::State& state)
{
    const ReferenceOrbit& orbit = OrbitOf(0);
    // 0: perturbation alone; 1: with BLA; 2: as a picture comes by default,
    // through the plain loop at this depth.
    const int way = static_cast<int>(state.range(0));
    const DeepPicture picture(orbit, kWidth, kHeight, {.shallowPlain = way == 2, .bla = way == 1, .threads = 1});
    DeepCounts counts;
    for (auto _ : state) {
        picture.Render(counts);
        benchmark::DoNotOptimize(counts.escape.data());
    }
    const char* ways[] = {", perturbation alone", ", BLA", ", plain loop at KF's grid"};
    state.SetLabel(std::string(PlaceAt(0).name) + ways[way]);
}

void BM_DeepPicture(benchmark::State& state)
{
    const int index = static_cast<int>(state.range(0));
    const ReferenceOrbit& orbit = OrbitOf(index);
    const DeepPicture picture(orbit, kWidth, kHeight, {.bla = state.range(1) != 0, .threads = 2});
    DeepCounts counts;
    for (auto _ : state) {
        picture.Render(counts);
        benchmark::DoNotOptimize(counts.escape.data());
    }
    std::uint64_t inside = 0;
    for (std::uint32_t n : counts.escape)
        inside += n == 0;
    state.counters["inside"] = static_cast<double>(inside);
    state.SetLabel(std::string(PlaceAt(index).name) + (state.range(1) ? ", BLA" : ", perturbation alone") + ", "
                   + std::to_string(PlaceAt(index).iterations) + " iterations");
}

void BM_ReferenceOrbit(benchmark::State& state)
{
    const Place& p = PlaceAt(static_cast<int>(state.range(0)));
    const Location l = LocationOf(p);
    for (auto _ : state) {
        auto orbit = ReferenceOrbit::Compute(l, 10000.0, kHeight);
        benchmark::DoNotOptimize(orbit->reData());
        state.counters["length"] = orbit->last();
        state.counters["MB"] = static_cast<double>(orbit->bytes()) / 1e6;
    }
    state.SetLabel(std::string(p.name) + ", " + std::to_string(p.iterations) + " iterations");
}

} // namespace

BENCHMARK(BM_ShallowPlainLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShallowDeepCore)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeepPicture)->ArgsProduct({{1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceOrbit)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
