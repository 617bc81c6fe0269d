#include "deep_render.h"

#include "escape_count.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <thread>

namespace sfumatrix::deepzoom {

namespace {

// A linear step is kept while the square term it drops stays below double's
// last bit of the linear one: |z|^2 <= eps |2 Z z|.
constexpr double kEpsilon = 0x1p-53;

// Deltas whose larger part is above 2^this go on in doubles: the pixel's own
// offset, below 2^-1000 when it needs FloatExp at all, is then more than
// 2^100 times smaller and lost in the sum either way.
constexpr std::int64_t kBackToDoubles = -900;

// Pixel spacings below 2^this need FloatExp (about 1e-290).
constexpr std::int64_t kLeastDoubleSpacing = -963;

// Pixel spacings above 2^this are shallow enough for the plain loop.
constexpr std::int64_t kLeastPlainSpacing = -40;

// x followed by y: z -> A_y (A_x z + B_x c) + B_y c, valid while z is within
// x's radius and A_x z + B_x c within y's for every c of the picture
// (|c| <= cMost).
BlaStep Merge(const BlaStep& x, const BlaStep& y, FloatExp cMost)
{
    BlaStep z;
    z.ar = y.ar * x.ar - y.ai * x.ai;
    z.ai = y.ar * x.ai + y.ai * x.ar;
    z.br = y.ar * x.br - y.ai * x.bi + y.br;
    z.bi = y.ar * x.bi + y.ai * x.br + y.bi;
    const double ax = std::hypot(x.ar, x.ai);
    const double room = y.radius - (cMost * std::hypot(x.br, x.bi)).ToDouble();
    if (!(room > 0.0)) {
        z.radius = 0.0;
        return z;
    }
    z.radius = ax > 0.0 ? std::min(x.radius, room / ax) : x.radius;
    return z;
}

BlaStep Single(const ReferenceOrbit& orbit, std::uint32_t m)
{
    const double ar = 2.0 * orbit.re(m), ai = 2.0 * orbit.im(m);
    return {ar, ai, 1.0, 0.0, kEpsilon * std::hypot(ar, ai)};
}

FloatExp SquareRoot(FloatExp x)
{
    if (x.isZero())
        return x;
    if (x.exponent % 2 != 0)
        return FloatExp::Normalised(std::sqrt(2.0 * x.mantissa), (x.exponent - 1) / 2);
    return FloatExp::Normalised(std::sqrt(x.mantissa), x.exponent / 2);
}

} // namespace

DeepPicture::DeepPicture(const ReferenceOrbit& orbit, int width, int height, const DeepOptions& options)
    : orbit_(orbit), width_(width), height_(height), options_(options),
      spacing_(orbit.viewHeight() * (1.0 / height)), escapeNorm_(orbit.escapeRadius() * orbit.escapeRadius())
{
    extended_ = spacing_.exponent < kLeastDoubleSpacing;
    plain_ = options_.shallowPlain && spacing_.exponent > kLeastPlainSpacing;
    if (!options_.bla || plain_)
        return;
    // The farthest pixel from the centre, in the plane.
    const double dx = std::max(width / 2, width - 1 - width / 2);
    const double dy = std::max(height / 2, height - 1 - height / 2);
    const FloatExp cMost = spacing_ * std::hypot(dx, dy);

    const std::uint32_t last = orbit.last();
    std::vector<BlaStep> level;
    constexpr std::uint32_t kFirst = 1u << kLeastLevel;
    for (std::uint32_t m = 1; m + kFirst <= last; m += kFirst) {
        BlaStep s = Single(orbit, m);
        for (std::uint32_t k = 1; k < kFirst; ++k)
            s = Merge(s, Single(orbit, m + k), cMost);
        level.push_back(s);
    }
    while (!level.empty()) {
        std::vector<BlaStep> next;
        next.reserve(level.size() / 2);
        for (std::size_t j = 0; j + 1 < level.size(); j += 2)
            next.push_back(Merge(level[j], level[j + 1], cMost));
        levels_.push_back(std::move(level));
        level = std::move(next);
    }
}

const BlaStep* DeepPicture::Step(std::uint32_t m, double dzAbs, std::uint32_t left, std::uint32_t& steps) const
{
    if (m == 0 || levels_.empty())
        return nullptr;
    const std::uint32_t from = m - 1;
    const int aligned = from == 0 ? 63 : std::countr_zero(from);
    int k = std::min<int>(aligned - kLeastLevel, static_cast<int>(levels_.size()) - 1);
    for (; k >= 0; --k) {
        const std::uint32_t length = 1u << (k + kLeastLevel);
        const std::size_t j = from >> (k + kLeastLevel);
        if (j >= levels_[k].size() || length > left)
            continue;
        const BlaStep& s = levels_[k][j];
        if (dzAbs < s.radius) {
            steps = length;
            return &s;
        }
    }
    return nullptr;
}

DeepPicture::Pixel DeepPicture::IterateDouble(double dcr, double dci, double dzr, double dzi, std::uint32_t m,
                                              std::uint32_t n, std::uint64_t passes) const
{
    const double* zre = orbit_.reData();
    const double* zim = orbit_.imData();
    const std::uint32_t last = orbit_.last();
    const std::uint32_t limit = orbit_.limit();
    const bool bla = !levels_.empty();
    while (n < limit) {
        ++passes;
        std::uint32_t steps = 0;
        const BlaStep* s = bla && ((m - 1) & ((1u << kLeastLevel) - 1)) == 0
                               ? Step(m, std::sqrt(dzr * dzr + dzi * dzi), limit - n, steps)
                               : nullptr;
        if (s) {
            const double r = s->ar * dzr - s->ai * dzi + (s->br * dcr - s->bi * dci);
            const double i = s->ar * dzi + s->ai * dzr + (s->br * dci + s->bi * dcr);
            dzr = r;
            dzi = i;
            m += steps;
            n += steps;
        } else {
            // dz <- (2 Z + dz) dz + dc
            const double tr = 2.0 * zre[m] + dzr, ti = 2.0 * zim[m] + dzi;
            const double r = (tr * dzr - ti * dzi) + dcr;
            const double i = (tr * dzi + ti * dzr) + dci;
            dzr = r;
            dzi = i;
            ++m;
            ++n;
        }
        const double zr = zre[m] + dzr, zi = zim[m] + dzi;
        const double norm = zr * zr + zi * zi;
        if (norm > escapeNorm_)
            return {n, std::sqrt(norm), passes};
        // Rebasing: the pixel goes on from the orbit's start as soon as it
        // is nearer 0 than its difference from the orbit is (or the orbit
        // has run out), so the difference never dwarfs the value.
        if (m == last || (options_.rebase && norm < dzr * dzr + dzi * dzi)) {
            dzr = zr;
            dzi = zi;
            m = 0;
        }
    }
    return {0, 0.0, passes};
}

DeepPicture::Pixel DeepPicture::IterateExtended(const ComplexExp& dc) const
{
    const double* zre = orbit_.reData();
    const double* zim = orbit_.imData();
    const std::uint32_t last = orbit_.last();
    const std::uint32_t limit = orbit_.limit();
    const bool bla = !levels_.empty();
    ComplexExp dz;
    std::uint32_t m = 0, n = 0;
    std::uint64_t passes = 0;
    while (n < limit) {
        if (std::max(dz.re.isZero() ? INT64_MIN : dz.re.exponent, dz.im.isZero() ? INT64_MIN : dz.im.exponent) >
            kBackToDoubles)
            return IterateDouble(dc.re.ToDouble(), dc.im.ToDouble(), dz.re.ToDouble(), dz.im.ToDouble(), m, n,
                                 passes);
        ++passes;
        std::uint32_t steps = 0;
        const BlaStep* s = bla && m > 0 && ((m - 1) & ((1u << kLeastLevel) - 1)) == 0
                               ? Step(m, SquareRoot(dz.norm()).ToDouble(), limit - n, steps)
                               : nullptr;
        if (s) {
            dz = MulDoubles(dz, s->ar, s->ai) + MulDoubles(dc, s->br, s->bi);
            m += steps;
            n += steps;
        } else {
            const ComplexExp t = ComplexExp::FromDoubles(2.0 * zre[m], 2.0 * zim[m]) + dz;
            dz = t * dz + dc;
            ++m;
            ++n;
        }
        // The delta is below 2^-900: z is the orbit's value but where that
        // is itself as small.
        const double zr = zre[m] + dz.re.ToDouble(), zi = zim[m] + dz.im.ToDouble();
        const double norm = zr * zr + zi * zi;
        if (norm > escapeNorm_)
            return {n, std::sqrt(norm), passes};
        const double orbitNorm = zre[m] * zre[m] + zim[m] * zim[m];
        if (m == last || (options_.rebase && orbitNorm < 1e-200)) {
            const ComplexExp z = ComplexExp::FromDoubles(zre[m], zim[m]) + dz;
            if (m == last || z.norm() < dz.norm()) {
                dz = z;
                m = 0;
            }
        }
    }
    return {0, 0.0, passes};
}

DeepPicture::Pixel DeepPicture::Iterate(int i, int j) const
{
    // KF's grid: whole offsets from pixel floor(W/2), rows going down in Im.
    const int di = i - width_ / 2, dj = j - height_ / 2;
    if (plain_) {
        // The orbit's first value is the centre.
        const double s = spacing_.ToDouble();
        const fractal::EscapeStep e = fractal::EscapeStepFrom(
            {0.0, 0.0}, {orbit_.re(1) + di * s, orbit_.im(1) + dj * s}, orbit_.limit(), escapeNorm_);
        return {e.count, e.count ? std::sqrt(e.norm) : 0.0, e.count ? e.count : orbit_.limit()};
    }
    if (extended_)
        return IterateExtended({spacing_ * static_cast<double>(di), spacing_ * static_cast<double>(dj)});
    const double s = spacing_.ToDouble();
    return IterateDouble(di * s, dj * s, 0.0, 0.0, 0, 0, 0);
}

void DeepPicture::RenderRows(int first, int rows, DeepCounts& out) const
{
    for (int j = first; j < first + rows; ++j)
        for (int i = 0; i < width_; ++i) {
            const Pixel p = Iterate(i, j);
            const std::size_t at = static_cast<std::size_t>(j) * width_ + i;
            out.escape[at] = p.n;
            out.modulus[at] = p.modulus;
        }
}

bool DeepPicture::Render(DeepCounts& out) const
{
    out.width = width_;
    out.height = height_;
    const std::size_t pixels = static_cast<std::size_t>(width_) * height_;
    out.escape.assign(pixels, 0);
    out.modulus.assign(pixels, 0.0);
    std::atomic<int> nextRow{0};
    std::atomic<bool> cancelled{false};
    const auto work = [&] {
        for (;;) {
            if (options_.cancel && options_.cancel->load(std::memory_order_relaxed)) {
                cancelled = true;
                return;
            }
            const int row = nextRow.fetch_add(1);
            if (row >= height_)
                return;
            RenderRows(row, 1, out);
        }
    };
    int threads = options_.threads > 0 ? options_.threads : static_cast<int>(std::thread::hardware_concurrency());
    threads = std::clamp(threads, 1, std::max(1, height_));
    {
        std::vector<std::jthread> helpers;
        for (int t = 1; t < threads; ++t)
            helpers.emplace_back(work);
        work();
    }
    return !cancelled;
}

} // namespace sfumatrix::deepzoom
