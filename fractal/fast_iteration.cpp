#include "fast_iteration.h"
#include "sine_ramp.h"

#include "escape_count.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <thread>
#include <vector>

namespace sfumatrix::fractal {

namespace {

// Hands out whole rows, one at a time, to whichever thread asks first; a
// thread's lanes run on from one of its rows into the next.
class RowDealer {
public:
    RowDealer(const IterationRequest& request, const FastOptions& options)
        : request_(request), cancel_(options.cancel), rowsTaken_(options.rowsTaken)
    {
    }

    bool cancelled() const { return cancel_ != nullptr && cancel_->load(std::memory_order_relaxed); }

    // The next row, or -1 when none is left or the work was abandoned.
    int takeRow()
    {
        if (cancelled())
            return -1;
        const int row = next_.fetch_add(1, std::memory_order_relaxed);
        if (row >= request_.size.height)
            return -1;
        if (rowsTaken_ != nullptr)
            rowsTaken_->fetch_add(1, std::memory_order_relaxed);
        return row;
    }

private:
    const IterationRequest& request_;
    const std::atomic<bool>* cancel_;
    std::atomic<int>* rowsTaken_;
    std::atomic<int> next_{0};
};

// One thread's stream of pixels that still need iterating. Pixels of the
// cardioid and the bulb are written at once and never come out of it.
// With a row hook it also counts each of its rows' pixels still unwritten
// (`rowsLeft`, one entry per row, each touched by the row's thread only).
class PixelStream {
public:
    PixelStream(const IterationRequest& request, RowDealer& dealer, EscapeImage& image, const FastOptions& options,
                int* rowsLeft)
        : request_(request), dealer_(dealer), image_(image), columnRe_(static_cast<std::size_t>(request.size.width)),
          rowDone_(options.rowDone), rowsLeft_(rowsLeft), fractions_(options.fractions)
    {
        // A pixel's real part depends on its column only, its imaginary part
        // on its row only: both taken once from PointAtPixel, so the numbers
        // are the plain loop's.
        for (int px = 0; px < request.size.width; ++px)
            columnRe_[static_cast<std::size_t>(px)] = PointAtPixel(request.view, request.size, px, 0).re;
    }

    bool fractions() const { return fractions_; }

    // The next pixel's index, row and point; false when the stream has run dry.
    bool next(std::size_t& index, int& row, Complex& point)
    {
        for (;;) {
            if (column_ >= request_.size.width) {
                row_ = dealer_.takeRow();
                if (row_ < 0)
                    return false;
                column_ = 0;
                rowIm_ = PointAtPixel(request_.view, request_.size, 0, row_).im;
                if (rowsLeft_ != nullptr)
                    rowsLeft_[row_] = request_.size.width;
            }
            const int px = column_++;
            point = {columnRe_[static_cast<std::size_t>(px)], rowIm_};
            index = image_.index(px, row_);
            row = row_;
            if (request_.fractal.kind == FractalKind::Mandelbrot && (InMainCardioid(point) || InPeriod2Bulb(point))) {
                image_.counts[index] = 0;
                if (fractions_)
                    image_.fractions[index] = 0.0f;
                written(row_);
                continue;
            }
            return true;
        }
    }

    // A pixel of `row` has its final numbers: the last one hands the row on.
    void written(int row)
    {
        if (rowsLeft_ != nullptr && --rowsLeft_[row] == 0)
            rowDone_(row);
    }

private:
    const IterationRequest& request_;
    RowDealer& dealer_;
    EscapeImage& image_;
    std::vector<double> columnRe_;
    const std::function<void(int)>& rowDone_;
    int* rowsLeft_;
    bool fractions_;
    double rowIm_ = 0.0;
    int row_ = -1;
    int column_ = std::numeric_limits<int>::max();
};

// Updates between two looks at the lanes. A lane that escapes inside a block
// idles (its result kept) until the block ends; that costs less than looking
// at every lane after every update. Blocks grow with the updates the lanes
// have survived (an orbit that lasted long tends to last longer), so the idle
// share stays near a sixteenth.
constexpr std::uint32_t kShortestBlock = 16;
constexpr std::uint32_t kLongestBlock = 128;
// Lanes younger than this many updates escape often: their blocks note where
// each lane escapes as they go. Blocks of older lanes only note whether, and
// the rare lane that escaped replays its block alone (a replay runs one
// dependent chain of updates, much slower per update than the lanes'
// registers, so it only pays where escapes are rare).
constexpr std::uint32_t kYoungLane = 16;
// First update after which a lane's orbit is remembered for the repeat test;
// the distance then doubles (Brent).
constexpr std::uint32_t kFirstSnapshot = 16;

// Vectors of doubles and of 64-bit lane masks as wide as a register of
// the instruction set they are compiled for: wider generic vectors make the
// compiler compare lane by lane.
template <int Width>
struct Vectors;
template <>
struct Vectors<1> {
    typedef double Real __attribute__((vector_size(8)));
    typedef long Mask __attribute__((vector_size(8)));
};
template <>
struct Vectors<2> {
    typedef double Real __attribute__((vector_size(16)));
    typedef long Mask __attribute__((vector_size(16)));
};
template <>
struct Vectors<4> {
    typedef double Real __attribute__((vector_size(32)));
    typedef long Mask __attribute__((vector_size(32)));
};
template <>
struct Vectors<8> {
    typedef double Real __attribute__((vector_size(64)));
    typedef long Mask __attribute__((vector_size(64)));
};

// Carries Width x Groups points at once through the plain loop's very
// operations: Groups independent registers of Width lanes, so that one
// group's multiplications overlap the next one's.
// After each block the lanes that escaped, reached the limit or repeat give
// their result and take the stream's next pixels. Idle lanes iterate 0 from
// 0, which never escapes.
template <int Width, int Groups>
[[gnu::always_inline]] inline void IterateLanes(const IterationRequest& request, PixelStream& stream,
                                                 EscapeImage& image)
{
    constexpr int Lanes = Width * Groups;
    using Real = typename Vectors<Width>::Real;
    using Mask = typename Vectors<Width>::Mask;
    const bool julia = request.fractal.kind == FractalKind::Julia;
    const std::uint32_t limit = request.fractal.iterations;
    const double radius = request.fractal.escapeRadius;
    const double escapeBound = EscapeNormOf(radius);
    const double nan = std::numeric_limits<double>::quiet_NaN();

    // The lanes between blocks; within a block they live in registers.
    alignas(128) double cr[Lanes] = {}, ci[Lanes] = {}, zr[Lanes] = {}, zi[Lanes] = {};
    alignas(128) double endR[Lanes] = {}, endI[Lanes] = {}; // where a block left the lanes
    alignas(128) double escapedAt[Lanes] = {}, escapeNorm[Lanes] = {};
    alignas(128) long escaped[Lanes] = {};
    double savedR[Lanes], savedI[Lanes];
    std::size_t pixel[Lanes] = {};
    int row[Lanes] = {};
    bool busy[Lanes] = {};
    std::uint32_t done[Lanes] = {};     // updates so far
    std::uint32_t snapshot[Lanes] = {}; // when to remember the orbit next
    int busyLanes = 0;
    bool streamDry = false;

    auto retire = [&](int lane, Escape result) {
        image.counts[pixel[lane]] = result.count;
        if (stream.fractions())
            image.fractions[pixel[lane]] = result.fraction;
        busy[lane] = false;
        --busyLanes;
        cr[lane] = ci[lane] = zr[lane] = zi[lane] = 0.0;
        stream.written(row[lane]);
    };

    for (;;) {
        for (int lane = 0; lane < Lanes && !streamDry; ++lane) {
            if (busy[lane])
                continue;
            Complex point;
            if (!stream.next(pixel[lane], row[lane], point)) {
                streamDry = true;
                break;
            }
            const Complex z0 = julia ? point : Complex{};
            const Complex c = julia ? request.fractal.juliaConstant : point;
            cr[lane] = c.re;
            ci[lane] = c.im;
            zr[lane] = z0.re;
            zi[lane] = z0.im;
            savedR[lane] = savedI[lane] = nan; // equal to nothing
            busy[lane] = true;
            ++busyLanes;
            done[lane] = 0;
            snapshot[lane] = kFirstSnapshot;
        }
        if (busyLanes == 0)
            return;

        std::uint32_t run = kLongestBlock;
        for (int lane = 0; lane < Lanes; ++lane)
            if (busy[lane])
                run = std::min({run, std::max(kShortestBlock, done[lane] / 8), limit - done[lane]});

        bool young = false;
        for (int lane = 0; lane < Lanes; ++lane)
            young |= busy[lane] && done[lane] < kYoungLane;

        {
            Real vcr[Groups], vci[Groups], vzr[Groups], vzi[Groups], zr2[Groups], zi2[Groups];
            Real at[Groups], atNorm[Groups];
            Mask out[Groups];
            const Real bound = Real{} + escapeBound;
            for (int g = 0; g < Groups; ++g) {
                std::memcpy(&vcr[g], cr + g * Width, sizeof(Real));
                std::memcpy(&vci[g], ci + g * Width, sizeof(Real));
                std::memcpy(&vzr[g], zr + g * Width, sizeof(Real));
                std::memcpy(&vzi[g], zi + g * Width, sizeof(Real));
                zr2[g] = vzr[g] * vzr[g];
                zi2[g] = vzi[g] * vzi[g];
                at[g] = atNorm[g] = Real{};
                out[g] = Mask{};
            }
            if (young) {
                Real step{};
                for (std::uint32_t k = 0; k < run; ++k) {
                    step += 1.0;
                    for (int g = 0; g < Groups; ++g) {
                        vzi[g] = (vzr[g] + vzr[g]) * vzi[g] + vci[g];
                        vzr[g] = (zr2[g] - zi2[g]) + vcr[g];
                        zr2[g] = vzr[g] * vzr[g];
                        zi2[g] = vzi[g] * vzi[g];
                        const Real norm = zr2[g] + zi2[g];
                        const Mask now = (norm > bound) & ~out[g];
                        at[g] = Real((Mask(step) & now) | (Mask(at[g]) & ~now));
                        atNorm[g] = Real((Mask(norm) & now) | (Mask(atNorm[g]) & ~now));
                        out[g] |= now;
                    }
                }
            } else {
                for (std::uint32_t k = 0; k < run; ++k) {
                    for (int g = 0; g < Groups; ++g) {
                        vzi[g] = (vzr[g] + vzr[g]) * vzi[g] + vci[g];
                        vzr[g] = (zr2[g] - zi2[g]) + vcr[g];
                        zr2[g] = vzr[g] * vzr[g];
                        zi2[g] = vzi[g] * vzi[g];
                        out[g] |= (zr2[g] + zi2[g]) > bound;
                    }
                }
            }
            for (int g = 0; g < Groups; ++g) {
                std::memcpy(endR + g * Width, &vzr[g], sizeof(Real));
                std::memcpy(endI + g * Width, &vzi[g], sizeof(Real));
                std::memcpy(escapedAt + g * Width, &at[g], sizeof(Real));
                std::memcpy(escapeNorm + g * Width, &atNorm[g], sizeof(Real));
                std::memcpy(escaped + g * Width, &out[g], sizeof(Mask));
            }
        }

        for (int lane = 0; lane < Lanes; ++lane) {
            if (!busy[lane])
                continue;
            if (escaped[lane]) {
                EscapeStep within{static_cast<std::uint32_t>(escapedAt[lane]), escapeNorm[lane]};
                if (!young) {
                    // The block again from its start, in the plain loop's own
                    // operations: the same numbers, so the same update escapes.
                    within = EscapeStepFrom({zr[lane], zi[lane]}, {cr[lane], ci[lane]}, run, escapeBound);
                }
                retire(lane, {done[lane] + within.count, stream.fractions() ? SmoothFraction(within.norm, radius) : 0.0f});
                continue;
            }
            zr[lane] = endR[lane];
            zi[lane] = endI[lane];
            done[lane] += run;
            if (done[lane] == limit)
                retire(lane, {});
            else if (zr[lane] == savedR[lane] && zi[lane] == savedI[lane])
                retire(lane, {}); // the orbit repeats exactly: it never escapes
            else if (done[lane] >= snapshot[lane]) {
                savedR[lane] = zr[lane];
                savedI[lane] = zi[lane];
                snapshot[lane] *= 2;
            }
        }
    }
}

void RunScalar(const IterationRequest& r, PixelStream& s, EscapeImage& i) { IterateLanes<1, 2>(r, s, i); }
void RunSse2(const IterationRequest& r, PixelStream& s, EscapeImage& i) { IterateLanes<2, 2>(r, s, i); }
[[gnu::target("avx2")]] void RunAvx2(const IterationRequest& r, PixelStream& s, EscapeImage& i)
{
    IterateLanes<4, 2>(r, s, i);
}
[[gnu::target("avx512f")]] void RunAvx512(const IterationRequest& r, PixelStream& s, EscapeImage& i)
{
    IterateLanes<8, 2>(r, s, i);
}

using Runner = void (*)(const IterationRequest&, PixelStream&, EscapeImage&);

Runner RunnerFor(Kernel kernel)
{
    switch (kernel) {
    case Kernel::Scalar: return RunScalar;
    case Kernel::Sse2: return RunSse2;
    case Kernel::Avx2: return RunAvx2;
    case Kernel::Avx512: return RunAvx512;
    }
    return RunScalar;
}

} // namespace

bool KernelSupported(Kernel kernel)
{
    __builtin_cpu_init();
    switch (kernel) {
    case Kernel::Scalar:
    case Kernel::Sse2: return true; // every x86-64
    case Kernel::Avx2: return __builtin_cpu_supports("avx2");
    case Kernel::Avx512: return __builtin_cpu_supports("avx512f");
    }
    return false;
}

Kernel BestKernel()
{
    for (Kernel k : {Kernel::Avx512, Kernel::Avx2})
        if (KernelSupported(k))
            return k;
    return Kernel::Sse2;
}

const char* KernelName(Kernel kernel)
{
    switch (kernel) {
    case Kernel::Scalar: return "scalar";
    case Kernel::Sse2: return "sse2";
    case Kernel::Avx2: return "avx2";
    case Kernel::Avx512: return "avx512";
    }
    return "?";
}

std::optional<EscapeImage> IterateFast(const IterationRequest& request, const FastOptions& options)
{
    EscapeImage image;
    if (!IterateFastInto(request, image, options))
        return std::nullopt;
    return image;
}

bool IterateFastInto(const IterationRequest& request, EscapeImage& image, const FastOptions& options)
{
    if (request.fractal.kind == FractalKind::SineRamp) {
        if (options.cancel != nullptr && options.cancel->load())
            return false;
        FillSineRamp(image, request.size, options.fractions, options.rowDone);
        if (options.rowsTaken != nullptr)
            options.rowsTaken->store(request.size.height);
        return true;
    }
    image.prepareToWrite(request.size, options.fractions);
    const Kernel kernel = KernelSupported(options.kernel) ? options.kernel : Kernel::Scalar;
    const Runner run = RunnerFor(kernel);
    RowDealer dealer(request, options);
    std::vector<int> rowsLeft(options.rowDone ? static_cast<std::size_t>(request.size.height) : 0);
    int* const counting = options.rowDone ? rowsLeft.data() : nullptr;
    int threads = options.threads > 0 ? options.threads : static_cast<int>(std::thread::hardware_concurrency());
    threads = std::clamp(threads, 1, std::max(1, request.size.height));
    {
        std::vector<std::jthread> helpers;
        for (int t = 1; t < threads; ++t)
            helpers.emplace_back([&] {
                PixelStream stream(request, dealer, image, options, counting);
                run(request, stream, image);
            });
        PixelStream stream(request, dealer, image, options, counting);
        run(request, stream, image);
    }
    return !dealer.cancelled();
}

} // namespace sfumatrix::fractal
