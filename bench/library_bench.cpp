// The palette library over a folder of 10,000 .map files (written once into a
// temporary folder, 100 subfolders of 100): the whole folder indexed without
// keys (target: within 3 s), and the first 50 rows, a screenful, handed over
// (target: within 300 ms). Then the keys of 1,000 maps, the costly measure.
// The folder's path is printed.
#include "library_index.h"
#include "map_file_format.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

namespace {

using namespace sfumatrix;
namespace fs = std::filesystem;

constexpr int kFiles = 10'000;

std::int16_t Component(double x) { return static_cast<std::int16_t>(std::lround(std::clamp(x, 0.0, 255.0))); }

// Waves of a frequency and phase of their own: every map differs.
MapTableType WavesMap(std::mt19937& random)
{
    std::uniform_real_distribution<double> phase(0, 6.2832), frequency(0.5, 4);
    const double f[3] = {frequency(random), frequency(random), frequency(random)};
    const double p[3] = {phase(random), phase(random), phase(random)};
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k) {
        const double x = (k - 1) / 255.0;
        map(k) = MapEntry{Component(127.5 + 127.5 * std::sin(6.2832 * f[0] * x + p[0])),
                          Component(127.5 + 127.5 * std::sin(6.2832 * f[1] * x + p[1])),
                          Component(127.5 + 127.5 * std::sin(6.2832 * f[2] * x + p[2]))};
    }
    return map;
}

// The folder: SFUMATRIX_BENCH_FOLDER when set (written if absent, then kept,
// for timing sfumatrix-map index on it by hand), else a temporary one.
struct MapFolder {
    fs::path path;
    bool keep = false;
    MapFolder()
    {
        const char* chosen = std::getenv("SFUMATRIX_BENCH_FOLDER");
        keep = chosen != nullptr;
        path = keep ? fs::path(chosen)
                    : fs::temp_directory_path() / ("sfumatrix-library-bench-" + std::to_string(std::random_device()()));
        if (fs::exists(path))
            return;
        std::mt19937 random(11);
        for (int i = 0; i < kFiles; ++i) {
            const fs::path folder = path / ("cartella-" + std::to_string(i / 100));
            if (i % 100 == 0)
                fs::create_directories(folder);
            std::ofstream(folder / ("mappa-" + std::to_string(i) + ".map"), std::ios::binary)
                << MapFileText(WavesMap(random));
        }
    }
    ~MapFolder()
    {
        if (!keep)
            fs::remove_all(path);
    }
};

const MapFolder& Folder()
{
    static const MapFolder folder;
    return folder;
}

void BM_IndexTenThousandMaps(benchmark::State& state)
{
    const std::string path = Folder().path.string();
    for (auto _ : state) {
        std::size_t rows = 0;
        library::IndexFolder(path, false, [&](std::vector<library::LibraryEntry> file) { rows += file.size(); });
        if (rows != kFiles)
            throw std::logic_error("not every map was listed");
    }
}
BENCHMARK(BM_IndexTenThousandMaps)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_FirstFiftyRows(benchmark::State& state)
{
    const std::string path = Folder().path.string();
    for (auto _ : state) {
        std::atomic<bool> cancel = false;
        std::size_t rows = 0;
        library::IndexFolder(
            path, false,
            [&](std::vector<library::LibraryEntry> file) {
                rows += file.size();
                if (rows >= 50)
                    cancel = true;
            },
            &cancel);
        if (rows != 50)
            throw std::logic_error("the first screen was not filled");
    }
}
BENCHMARK(BM_FirstFiftyRows)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_KeysOfAThousandMaps(benchmark::State& state)
{
    std::mt19937 random(5);
    std::vector<MapTableType> maps;
    for (int i = 0; i < 1000; ++i)
        maps.push_back(WavesMap(random));
    for (auto _ : state)
        for (const MapTableType& map : maps)
            benchmark::DoNotOptimize(library::KeysWithinTwo(map));
}
BENCHMARK(BM_KeysOfAThousandMaps)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    std::fprintf(stderr, "folder of %d .map files: %s\n", kFiles, Folder().path.c_str());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
