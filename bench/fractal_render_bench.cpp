// `sfumatrix-map render` as a whole process, timed from outside, against the
// iteration alone in-process (IterateFastInto into a kept image, as
// BM_FastPath in fractal_bench.cpp measures it), at 1024 x 768 and 256
// iterations on the default view and on the deep zoom. Runs alternate
// between the two, so that a change of the machine's load falls on both;
// each figure is the median over the runs, after one warm-up run of each.
// The process reads a map and writes its PNG (reaching the disk, as render
// always does) into a fresh folder under TMPDIR (or /tmp). On a virtual disk
// that flush alone can take longer than the iteration; TMPDIR=/dev/shm
// leaves it out and measures the tool. Processor time
// (user and system, every thread) is reported beside: on a machine shared
// with other work it moves less than the time on the clock.
//   bench_fractal_render [RUNS]     (default 21)
// Exits with status 1 when a ratio is above the target.

#include "fast_iteration.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using namespace sfumatrix::fractal;

constexpr double kTargetRatio = 1.25;

struct ViewCase {
    const char* name;
    std::vector<std::string> options;
    IterationRequest request;
};

double NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

struct Sample {
    double wall = 0; // ms
    double cpu = 0;  // ms, user and system
};

double CpuMs(const rusage& usage)
{
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-3;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Runs the tool to its end; the time from spawning to its exit status.
Sample RunProcess(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const double started = NowMs();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::perror("posix_spawn");
        std::exit(2);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double elapsed = NowMs() - started;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", argv[0]);
        std::exit(2);
    }
    return {elapsed, CpuMs(usage)};
}

Sample IterateOnce(const IterationRequest& request, EscapeImage& image)
{
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    const double started = NowMs();
    IterateFastInto(request, image);
    const double elapsed = NowMs() - started;
    getrusage(RUSAGE_SELF, &after);
    return {elapsed, CpuMs(after) - CpuMs(before)};
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr ? tmp : "/tmp") + "/fractal-render-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        return 2;
    }
    const std::filesystem::path folder(pattern);
    const std::string map = (folder / "rampa.map").string();
    {
        std::ofstream out(map, std::ios::binary);
        for (int j = 0; j < 256; ++j)
            out << ' ' << j << ' ' << (5 * j) % 256 << ' ' << 255 - j << "\r\n";
    }
    const std::string png = (folder / "frattale.png").string();

    IterationRequest defaultView;
    defaultView.size = {1024, 768};
    IterationRequest deepZoom = defaultView;
    deepZoom.view = View{{-0.743643887, 0.131825904}, 1e-7};
    const ViewCase cases[] = {
        {"default view", {}, defaultView},
        {"deep zoom", {"--center", "-0.743643887,0.131825904", "--width", "1e-7"}, deepZoom},
    };

    std::printf("%d runs each, alternating; medians in ms (1024 x 768, 256 iterations, kernel %s), PNG in %s\n",
                runs, KernelName(BestKernel()), folder.c_str());
    std::printf("%-14s %10s %10s %7s   %10s %10s %7s %11s\n", "view", "iteration", "process", "ratio",
                "cpu iter", "cpu proc", "ratio", "PNG bytes");
    bool within = true;
    for (const ViewCase& c : cases) {
        std::vector<std::string> args{SFUMATRIX_MAP, "render", "--size", "1024x768"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.insert(args.end(), {"-o", png, map});
        EscapeImage image;
        IterateOnce(c.request, image);
        RunProcess(args);
        std::vector<double> iteration, process, iterationCpu, processCpu;
        for (int i = 0; i < runs; ++i) {
            const Sample inside = IterateOnce(c.request, image);
            const Sample outside = RunProcess(args);
            iteration.push_back(inside.wall);
            iterationCpu.push_back(inside.cpu);
            process.push_back(outside.wall);
            processCpu.push_back(outside.cpu);
        }
        const double ratio = Median(process) / Median(iteration);
        within = within && ratio <= kTargetRatio;
        std::printf("%-14s %10.2f %10.2f %7.2f   %10.2f %10.2f %7.2f %11ju\n", c.name, Median(iteration),
                    Median(process), ratio, Median(iterationCpu), Median(processCpu),
                    Median(processCpu) / Median(iterationCpu),
                    static_cast<std::uintmax_t>(std::filesystem::file_size(png)));
    }
    std::filesystem::remove_all(folder);
    std::printf("target: process within %.2fx the iteration: %s\n", kTargetRatio, within ? "met" : "NOT met");
    return within ? 0 : 1;
}
