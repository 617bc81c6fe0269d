// Reading a .map file of valid lines, as a load and sfumatrix-map keys/list
// read it (64 KiB chunks through the line splitter and the map reader),
// against counting the same file's lines as `wc -l` does (memchr over the
// same chunks). Target: the reading at 500 MB/s or more.

#include "files.h"
#include "map_reader.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace {

constexpr std::size_t kChunk = 64 * 1024;

// A file of about 64 MB of lines as the program saves them (" R G B" and CR
// LF, components 0-255 drawn at random), in the temporary folder, removed at exit.
class ValidLinesFile {
public:
    ValidLinesFile()
    {
        std::string text;
        text.reserve(kSize + 16);
        std::mt19937 random(7);
        std::uniform_int_distribution<int> component(0, 255);
        while (text.size() < kSize) {
            for (int c = 0; c < 3; ++c) {
                text += ' ';
                text += std::to_string(component(random));
            }
            text += "\r\n";
        }
        char pattern[] = "/tmp/sfumatrix-bench-XXXXXX";
        const int fd = ::mkstemp(pattern);
        if (fd < 0 || sfumatrix::files::WriteAll(fd, text) != 0)
            throw std::runtime_error("cannot write the benchmark's file");
        ::close(fd);
        path_ = pattern;
        bytes_ = text.size();
    }
    ~ValidLinesFile() { ::unlink(path_.c_str()); }
    const std::string& path() const { return path_; }
    std::size_t bytes() const { return bytes_; }

private:
    static constexpr std::size_t kSize = 64u << 20;
    std::string path_;
    std::size_t bytes_ = 0;
};

const ValidLinesFile& File()
{
    static const ValidLinesFile file;
    return file;
}

void BM_ReadMapFile(benchmark::State& state)
{
    const ValidLinesFile& file = File();
    for (auto _ : state) {
        sfumatrix::MapReader reader(sfumatrix::MapTableType{}, {});
        sfumatrix::files::ReadFileInChunks(
            file.path(), [&](std::string_view chunk) { return reader.feed(chunk); }, kChunk);
        const sfumatrix::MapReadResult result = reader.finish();
        if (result.failure || result.usableLines != sfumatrix::kMapEntries)
            state.SkipWithError("the file did not read as valid lines");
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.bytes()));
}
BENCHMARK(BM_ReadMapFile)->Unit(benchmark::kMillisecond);

// The line count of `wc -l`: memchr for each LF in the same chunks.
void BM_CountLinesLikeWc(benchmark::State& state)
{
    const ValidLinesFile& file = File();
    for (auto _ : state) {
        std::size_t lines = 0;
        sfumatrix::files::ReadFileInChunks(
            file.path(),
            [&](std::string_view chunk) {
                const char* p = chunk.data();
                const char* const end = p + chunk.size();
                while ((p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))))
                    ++lines, ++p;
                return true;
            },
            kChunk);
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.bytes()));
}
BENCHMARK(BM_CountLinesLikeWc)->Unit(benchmark::kMillisecond);

// The splitter and scanner alone, on the file's bytes held in memory.
void BM_SplitLinesInMemory(benchmark::State& state)
{
    const ValidLinesFile& file = File();
    std::string text;
    sfumatrix::files::ReadFileInChunks(file.path(), [&](std::string_view chunk) {
        text.append(chunk);
        return true;
    });
    for (auto _ : state) {
        sfumatrix::MapLineSplitter lines;
        std::int64_t sum = 0;
        auto add = [&](std::int64_t, const sfumatrix::MapLineResult& line) {
            sum += line.values[0] + line.values[1] + line.values[2];
            return true;
        };
        for (std::size_t at = 0; at < text.size(); at += kChunk)
            lines.feed(std::string_view(text).substr(at, kChunk), add);
        lines.finish(add);
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SplitLinesInMemory)->Unit(benchmark::kMillisecond);

} // namespace
