// Recolouring a kept 1920 x 1080 picture through the colouring model after a
// change of the map or the colouring: the .map programs' rule plain and
// smooth, KF's preset with several transfers, and the per-image data the
// histogram needs. Target: 16 ms per recolouring, on every processor.

#include "colouring.h"
#include "fast_iteration.h"
#include "kept_picture.h"

#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

namespace {

using namespace sfumatrix;
using namespace sfumatrix::colouring;

Counts CountsOf(const fractal::EscapeImage& image)
{
    return Counts{image.size.width, image.size.height, image.counts, image.fractions, {}, {}};
}

MapTableType Map()
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map(k) = MapEntry{static_cast<std::int16_t>(k - 1), static_cast<std::int16_t>((k * 7) % 256),
                          static_cast<std::int16_t>(255 - (k - 1))};
    return map;
}

Model Setting(int which)
{
    Model m = which < 2 ? MapsPreset() : KfPreset();
    if (which == 1)
        m = MapsSmoothPreset();
    if (which == 3)
        m.transfer = Transfer::log;
    if (which == 4)
        m.transfer = Transfer::loglog;
    if (which == 5)
        m.transfer = Transfer::histogram;
    if (which >= 2)
        m.iterationsPerUnit = 0.5;
    return m;
}

const char* const kNames[] = {"maps plain", "maps smooth", "kf linear", "kf log", "kf loglog", "kf histogram"};

// One recolouring: the palette rebuilt (a map edit) and every pixel painted.
void BM_Recolour(benchmark::State& state)
{
    const int which = static_cast<int>(state.range(0));
    const unsigned threads = static_cast<unsigned>(state.range(1));
    const Counts counts = CountsOf(bench::KeptPicture());
    const Model model = Setting(which);
    const ImageData data = ImageData::Measure(model, counts);
    const MapTableType map = Map();
    std::vector<Rgb> out(counts.pixels());
    for (auto _ : state) {
        const Palette palette = MapPalette(map, model.table);
        ColourImage(model, palette, counts, data, out, threads);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(std::string(kNames[which]) + ", " + std::to_string(threads) + " thread(s)");
}

// The histogram's per-image data, needed once per picture or count change.
void BM_MeasureHistogram(benchmark::State& state)
{
    const Counts counts = CountsOf(bench::KeptPicture());
    const Model model = Setting(5);
    for (auto _ : state) {
        ImageData data = ImageData::Measure(model, counts);
        benchmark::DoNotOptimize(&data);
    }
}

void Arguments(benchmark::internal::Benchmark* b)
{
    const auto all = static_cast<long>(std::max(1u, std::thread::hardware_concurrency()));
    for (long which = 0; which < 6; ++which) {
        b->Args({which, 1});
        b->Args({which, all});
    }
}

BENCHMARK(BM_Recolour)->Apply(Arguments)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MeasureHistogram)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
