// What the preview adds to the core's recolouring of a kept 1920 x 1080
// picture: the QImage it paints into and the opaque alpha it sets, beside the
// core's ColourImage alone into a buffer; and the usage of the entries under
// a transfer, which the analysis window asks for after each recolouring.
// Target: the preview's recolouring within 16 ms on every processor.

#include "colouring.h"
#include "fast_iteration.h"
#include "kept_picture.h"
#include "preview_image.h"
#include "usage_histogram.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace sfumatrix;

MapTableType Map()
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map(k) = MapEntry{static_cast<std::int16_t>(k - 1), static_cast<std::int16_t>((k * 7) % 256),
                          static_cast<std::int16_t>(255 - (k - 1))};
    return map;
}

colouring::Model Setting(int which)
{
    colouring::Model m = which == 0 ? colouring::MapsPreset() : colouring::KfPreset();
    if (which == 2)
        m.transfer = colouring::Transfer::sqrt;
    return m;
}

const char* const kNames[] = {"maps plain", "kf linear", "kf sqrt"};

// The core alone: every pixel painted into a buffer of its own.
void BM_CoreOnly(benchmark::State& state)
{
    const auto which = static_cast<int>(state.range(0));
    const colouring::Model model = Setting(which);
    const colouring::Counts counts = CountsOf(bench::KeptPicture());
    std::vector<colouring::Rgb> out(counts.pixels());
    for (auto _ : state) {
        ColourImage(model, colouring::MapPalette(Map(), model.table), counts, {}, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(kNames[which]);
}

// The preview's: a new QImage, the core painting into it, the alpha made opaque.
void BM_PreviewImage(benchmark::State& state)
{
    const auto which = static_cast<int>(state.range(0));
    const colouring::Model model = Setting(which);
    for (auto _ : state) {
        QImage image = ToImage(bench::KeptPicture(), model, colouring::MapPalette(Map(), model.table), {});
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(kNames[which]);
}

// The entries' usage under KF's table and the square root.
void BM_UsageUnderTransfer(benchmark::State& state)
{
    const colouring::Model model = Setting(2);
    const colouring::Counts counts = CountsOf(bench::KeptPicture());
    for (auto _ : state) {
        auto usage = analysis::UsageHistogram(model, counts, {});
        benchmark::DoNotOptimize(usage.data());
    }
}

BENCHMARK(BM_CoreOnly)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PreviewImage)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UsageUnderTransfer)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
