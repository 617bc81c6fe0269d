// Reading a 1920 x 1080 picture in Kalles Fraktaler's EXR layout (N, NF and
// T, ZIP compressed as written here), from a file and from memory. Target:
// 300 ms per read.

#include "fast_iteration.h"
#include "kf_exr.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using namespace sfumatrix;

const std::string& PicturePath()
{
    static const std::string path = [] {
        fractal::IterationRequest request;
        request.size = {1920, 1080};
        request.view = fractal::View{{-0.7436, 0.1318}, 0.01};
        request.fractal.iterations = 2000;
        request.fractal.escapeRadius = 10000.0;
        exr::KfPicture picture = exr::PictureFromEscapes(*fractal::IterateFast(request), 2000, "Iterations: 2000\r\n");
        picture.phase.resize(picture.pixels());
        for (std::size_t i = 0; i < picture.phase.size(); ++i)
            picture.phase[i]
                = static_cast<float>(std::fmod(picture.fraction[i] * 7.0f + 0.1f * picture.escape[i], 1.0));
        const std::string p = (std::filesystem::temp_directory_path() / "sfumatrix_bench_exr.exr").string();
        if (const std::string reason = exr::WriteKfExr(p, picture); !reason.empty())
            throw std::runtime_error(reason);
        return p;
    }();
    return path;
}

void ReadFile(benchmark::State& state)
{
    const std::string& path = PicturePath();
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        exr::ReadResult r = exr::ReadKfExr(path);
        if (!r.picture)
            state.SkipWithError(r.reason.c_str());
        benchmark::DoNotOptimize(r);
    }
    // The process's processor time, OpenEXR's decoding threads included.
    state.counters["cpu_ms"]
        = 1e3 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(ReadFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void ReadBytes(benchmark::State& state)
{
    std::ifstream in(PicturePath(), std::ios::binary);
    const std::vector<char> chars{std::istreambuf_iterator<char>(in), {}};
    const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(chars.data()), chars.size());
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        exr::ReadResult r = exr::ReadKfExrBytes(bytes, "bench.exr");
        if (!r.picture)
            state.SkipWithError(r.reason.c_str());
        benchmark::DoNotOptimize(r);
    }
    state.counters["cpu_ms"]
        = 1e3 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / static_cast<double>(state.iterations());
}
BENCHMARK(ReadBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
