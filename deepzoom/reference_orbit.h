#pragma once

// The reference orbit: z <- z^2 + C from 0 at the location's centre C,
// computed once per centre and iteration limit in MPFR at the location's
// precision, and kept in doubles (its values stay of order 1; only the
// pixels' deltas get tiny).

#include "floatexp.h"
#include "location.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace sfumatrix::deepzoom {

class ReferenceOrbit {
public:
    // Memory of the kept orbit: two doubles per iteration, at most
    // (kMostIterations + 1) * 16 bytes = 160 MB.
    static constexpr std::size_t kBytesPerIteration = 2 * sizeof(double);

    // Z_0 = 0 .. Z_M, where M is the first m with |Z_m| > escapeRadius, or
    // the limit. `height` is the tallest picture it is made for (the
    // precision grows with it). `cancel`, checked every few thousand
    // iterations, gives nothing back; `progress` hears the iterations done.
    static std::optional<ReferenceOrbit> Compute(const Location& location, double escapeRadius, int height,
                                                 const std::atomic<bool>* cancel = nullptr,
                                                 const std::function<void(std::uint32_t)>& progress = {});

    // Z_m, m = 0 .. last().
    double re(std::size_t m) const { return re_[m]; }
    double im(std::size_t m) const { return im_[m]; }
    const double* reData() const { return re_.data(); }
    const double* imData() const { return im_.data(); }
    std::uint32_t last() const { return static_cast<std::uint32_t>(re_.size() - 1); }
    std::uint32_t limit() const { return limit_; }
    double escapeRadius() const { return radius_; }
    // 4/Zoom, the view's height in the plane, past double's range as needed.
    FloatExp viewHeight() const { return viewHeight_; }
    long precision() const { return precision_; }
    std::size_t bytes() const { return (re_.capacity() + im_.capacity()) * sizeof(double); }

private:
    std::vector<double> re_, im_;
    std::uint32_t limit_ = 0;
    double radius_ = 2.0;
    FloatExp viewHeight_;
    long precision_ = 0;
};

} // namespace sfumatrix::deepzoom
