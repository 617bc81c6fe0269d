// Start-up cost of the program against a minimal Qt Widgets window built the
// same way: the time from starting the process to its first painted frame,
// and its peak memory (maximum resident set size). The target holds against
// Qt's hello world (minimal_window); an empty widget that draws no text
// (minimal_window --bare) is measured too, as the floor. Runs alternate
// between the three in one X session; each figure is the median over the
// runs, after one warm-up run of each. The first frame is reported by first_frame_probe,
// loaded with LD_PRELOAD, so the program runs unchanged. bench/startup.sh
// provides the X server and the window manager.
//   bench_startup [RUNS]
// Exits with status 1 when a ratio is above the target.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr double kTargetRatio = 1.25;
constexpr int kTimeoutMs = 20000;

struct Sample {
    double milliseconds = 0;
    double peakMiB = 0;
};

long long NowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Starts a program with the probe, waits for its first frame and its end.
Sample RunOnce(const char* program, const char* argument = nullptr)
{
    int report[2];
    if (pipe(report) != 0)
        throw std::runtime_error("pipe failed");
    const long long started = NowNs();
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        // The probe writes to descriptor 3; the program's own output goes away.
        if (report[1] != 3) {
            dup2(report[1], 3);
            close(report[1]);
        }
        if (report[0] != 3)
            close(report[0]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        setenv("LD_PRELOAD", FIRST_FRAME_PROBE, 1);
        execl(program, program, argument, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(report[1]);

    std::string text;
    pollfd waiting{report[0], POLLIN, 0};
    while (text.find('\n') == std::string::npos && poll(&waiting, 1, kTimeoutMs) > 0) {
        char buffer[64];
        const ssize_t got = read(report[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        text.append(buffer, static_cast<size_t>(got));
    }
    close(report[0]);
    if (text.find('\n') == std::string::npos)
        kill(pid, SIGKILL);

    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        throw std::runtime_error("wait4 failed");
    if (text.find('\n') == std::string::npos)
        throw std::runtime_error(std::string(program) + ": no first frame within 20 s (is DISPLAY set?)");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string(program) + ": did not end cleanly after its first frame");
    return {static_cast<double>(std::stoll(text) - started) / 1e6, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Series {
    std::vector<double> milliseconds, peakMiB;
    void add(const Sample& s)
    {
        milliseconds.push_back(s.milliseconds);
        peakMiB.push_back(s.peakMiB);
    }
};

std::string Amount(double value, const char* unit)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %s", value, unit);
    return text;
}

bool Line(const char* what, const char* unit, double program, double minimal, double bare)
{
    const double ratio = program / minimal;
    std::printf("%-24s %10s %12s %6.2f  %-5s %12s %6.2f\n", what, Amount(program, unit).c_str(),
                Amount(minimal, unit).c_str(), ratio, ratio <= kTargetRatio ? "ok" : "ABOVE", Amount(bare, unit).c_str(),
                program / bare);
    return ratio <= kTargetRatio;
}

} // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
    if (runs < 1) {
        std::fprintf(stderr, "usage: bench_startup [RUNS]\n");
        return 2;
    }
    try {
        // Warm-up: caches of fonts, libraries and icons.
        RunOnce(SFUMATRIX_PROGRAM);
        RunOnce(MINIMAL_WINDOW);
        RunOnce(MINIMAL_WINDOW, "--bare");
        Series program, minimal, bare;
        for (int i = 0; i < runs; ++i) {
            program.add(RunOnce(SFUMATRIX_PROGRAM));
            minimal.add(RunOnce(MINIMAL_WINDOW));
            bare.add(RunOnce(MINIMAL_WINDOW, "--bare"));
        }
        std::printf("median of %d runs each; target: program / hello world <= %.2f\n", runs, kTargetRatio);
        std::printf("%-24s %10s %12s %6s  %-5s %12s %6s\n", "", "program", "hello world", "ratio", "", "bare widget",
                    "ratio");
        const bool fast = Line("start-up to first frame", "ms", Median(program.milliseconds),
                               Median(minimal.milliseconds), Median(bare.milliseconds));
        const bool small = Line("peak memory (max RSS)", "MiB", Median(program.peakMiB), Median(minimal.peakMiB),
                                Median(bare.peakMiB));
        return fast && small ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_startup: %s\n", e.what());
        return 2;
    }
}
