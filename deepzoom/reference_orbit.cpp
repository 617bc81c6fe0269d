#include "reference_orbit.h"

#include <mpfr.h>

#include <string>

namespace sfumatrix::deepzoom {

namespace {

// MPFR numbers freed on every way out.
struct Mpfr {
    mpfr_t v;
    explicit Mpfr(long precision) { mpfr_init2(v, precision); }
    ~Mpfr() { mpfr_clear(v); }
    Mpfr(const Mpfr&) = delete;
    Mpfr& operator=(const Mpfr&) = delete;
};

} // namespace

std::optional<ReferenceOrbit> ReferenceOrbit::Compute(const Location& location, double escapeRadius, int height,
                                                      const std::atomic<bool>* cancel,
                                                      const std::function<void(std::uint32_t)>& progress)
{
    const long precision = PrecisionBits(location, height);
    ReferenceOrbit orbit;
    orbit.limit_ = location.iterations;
    orbit.radius_ = escapeRadius;
    orbit.precision_ = precision;

    Mpfr cr(precision), ci(precision), zr(precision), zi(precision), zr2(precision), zi2(precision), t(precision);
    mpfr_set_str(cr.v, location.re.c_str(), 10, MPFR_RNDN);
    mpfr_set_str(ci.v, location.im.c_str(), 10, MPFR_RNDN);
    {
        // 4/Zoom as mantissa and exponent: the zoom may lie past double's range.
        Mpfr zoom(64);
        mpfr_set_str(zoom.v, location.zoom.c_str(), 10, MPFR_RNDN);
        mpfr_ui_div(zoom.v, 4, zoom.v, MPFR_RNDN);
        long exponent = 0;
        const double mantissa = mpfr_get_d_2exp(&exponent, zoom.v, MPFR_RNDN);
        orbit.viewHeight_ = FloatExp::Normalised(mantissa, exponent);
    }
    mpfr_set_zero(zr.v, 1);
    mpfr_set_zero(zi.v, 1);
    mpfr_set_zero(zr2.v, 1);
    mpfr_set_zero(zi2.v, 1);

    // Grown as the orbit goes, so that an orbit that escapes early costs
    // only its own length.
    orbit.re_.push_back(0.0);
    orbit.im_.push_back(0.0);
    const double escapeNorm = escapeRadius * escapeRadius;
    constexpr std::uint32_t kCheckEvery = 4096;
    for (std::uint32_t m = 1; m <= location.iterations; ++m) {
        // zi = 2 zr zi + ci; zr = zr^2 - zi^2 + cr
        mpfr_mul(t.v, zr.v, zi.v, MPFR_RNDN);
        mpfr_mul_2ui(t.v, t.v, 1, MPFR_RNDN);
        mpfr_add(zi.v, t.v, ci.v, MPFR_RNDN);
        mpfr_sub(t.v, zr2.v, zi2.v, MPFR_RNDN);
        mpfr_add(zr.v, t.v, cr.v, MPFR_RNDN);
        mpfr_sqr(zr2.v, zr.v, MPFR_RNDN);
        mpfr_sqr(zi2.v, zi.v, MPFR_RNDN);
        const double r = mpfr_get_d(zr.v, MPFR_RNDN);
        const double i = mpfr_get_d(zi.v, MPFR_RNDN);
        orbit.re_.push_back(r);
        orbit.im_.push_back(i);
        if (r * r + i * i > escapeNorm)
            break;
        if (m % kCheckEvery == 0) {
            if (cancel && cancel->load(std::memory_order_relaxed))
                return std::nullopt;
            if (progress)
                progress(m);
        }
    }
    orbit.re_.shrink_to_fit();
    orbit.im_.shrink_to_fit();
    if (progress)
        progress(orbit.last());
    return orbit;
}

} // namespace sfumatrix::deepzoom
