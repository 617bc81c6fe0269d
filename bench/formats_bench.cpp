// Reading other programs' gradient files: listing a large file of many
// gradients (target: within 200 ms), and one typical file of each format read
// and its map fitted with the fewest keys (target: within 20 ms).
#include "format_registry.h"
#include "positioned_keys.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <stdexcept>
#include <string>

namespace {

using namespace sfumatrix;
using namespace sfumatrix::formats;

// About 4 MB of Ultra Fractal entries: 1,000 gradients of 160 keys each,
// half of them smooth, at places and in colours drawn at random.
std::string LargeUltraFractalFile()
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> place(0, 399);
    std::uniform_int_distribution<int> colour(0, 16777215);
    std::string text;
    for (int g = 0; g < 1000; ++g) {
        text += "Gradiente_" + std::to_string(g) + " {\ngradient:\n  title=\"Gradiente numero " + std::to_string(g)
            + "\" smooth=" + (g % 2 ? "yes" : "no") + "\n";
        for (int k = 0; k < 160; ++k)
            text += "  index=" + std::to_string(place(random)) + " color=" + std::to_string(colour(random)) + "\n";
        text += "opacity:\n  smooth=no index=0 opacity=255\n}\n\n";
    }
    return text;
}

void BM_ListLargeUltraFractalFile(benchmark::State& state)
{
    const std::string bytes = LargeUltraFractalFile();
    for (auto _ : state) {
        const GradientsResult read = ReadAnyFormat(bytes, "/tmp/grande.ugr");
        if (read.failure || read.gradients.size() != 1000)
            throw std::logic_error("the large file does not read");
        benchmark::DoNotOptimize(read.gradients.back().map(256));
    }
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ListLargeUltraFractalFile)->Unit(benchmark::kMillisecond);

std::int16_t Component(double x) { return static_cast<std::int16_t>(std::lround(std::clamp(x, 0.0, 255.0))); }

// Smooth waves, as most downloaded maps are, closing on their first colour
// so that every format holds them.
MapTableType WavesMap()
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k) {
        const double x = (k - 1) / 255.0;
        map(k) = MapEntry{Component(127.5 + 127.5 * std::sin(6.2832 * x)),
                          Component(127.5 + 127.5 * std::sin(6.2832 * 2 * x + 1)),
                          Component(127.5 + 127.5 * std::cos(6.2832 * 3 * x))};
    }
    map(kMapEntries) = map(1);
    return map;
}

// One typical file of the format (written by its own writer), read, and its
// map fitted as an import fits it.
void BM_ReadAndFitOneGradient(benchmark::State& state)
{
    const FileFormat& format = *FileFormats().at(static_cast<std::size_t>(state.range(0)));
    const MapTableType map = WavesMap();
    const std::string bytes = WrittenBytes(format, map, FitKeyColors(map, 0), "Onde");
    const std::string path = "/tmp/onde." + std::string(format.extensions.front());
    for (auto _ : state) {
        const GradientsResult read = ReadAs(format, bytes, path);
        if (read.failure)
            throw std::logic_error("a written file does not read back");
        const NamedGradient& gradient = read.gradients.front();
        benchmark::DoNotOptimize(FitKeyColors(gradient.map, gradient.synthesisTolerance));
    }
    state.SetLabel(std::string(format.name) + ", " + std::to_string(bytes.size()) + " byte");
}
BENCHMARK(BM_ReadAndFitOneGradient)
    ->DenseRange(0, static_cast<int>(FileFormats().size()) - 1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
