#pragma once

// One point's iteration: the plain loop, which every faster path matches to the
// bit, and the parts of the set known without iterating.

#include "view.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sfumatrix::fractal {

// The preview's own escape radius 2, compared squared.
inline constexpr double kEscapeNorm = 4.0;

// The bounds of the escape radius: below 2 a point could leave the radius and
// still belong to the set.
inline constexpr double kLeastEscapeRadius = 2.0;
inline constexpr double kGreatestEscapeRadius = 1e10;

// |z|^2 past which a point of this fractal has escaped.
inline double EscapeNormOf(double radius) { return radius * radius; }

// How far past its escape iteration n a point went, for the smooth colouring,
// from |z|^2 right after the n-th update: the continuous count is
// n + 1 - log2(log|z| / log R), so this is 1 just past the radius R and falls
// to 0 at |z| = R^2, where the point would have escaped one step sooner.
// Beyond R^2 (only far from the set, and at small radii) it stays 0. With
// R = 2 the division is by exactly 1, so the numbers are the radius-2 rule's.
inline float SmoothFraction(double norm, double radius = 2.0)
{
    const double fraction = 1.0 - std::log2(0.5 * std::log2(norm) / std::log2(radius));
    return static_cast<float>(std::clamp(fraction, 0.0, 1.0));
}

struct Escape {
    std::uint32_t count = 0; // 0: inside
    float fraction = 0.0f;
    friend bool operator==(const Escape&, const Escape&) = default;
};

// Where an orbit escapes: after update `count` (0: not within the limit),
// with |z|^2 = `norm` right after it.
struct EscapeStep {
    std::uint32_t count = 0;
    double norm = 0.0;
};

// The plain loop: z <- z^2 + c from z0 until |z|^2 > `escapeNorm` right
// after an update, at most `limit` updates. Every faster path performs these
// very operations in this order, so their numbers agree to the bit.
inline EscapeStep EscapeStepFrom(Complex z0, Complex c, std::uint32_t limit, double escapeNorm = kEscapeNorm)
{
    double zr = z0.re, zi = z0.im;
    double zr2 = zr * zr, zi2 = zi * zi;
    for (std::uint32_t n = 1; n <= limit; ++n) {
        zi = (zr + zr) * zi + c.im;
        zr = (zr2 - zi2) + c.re;
        zr2 = zr * zr;
        zi2 = zi * zi;
        const double norm = zr2 + zi2;
        if (norm > escapeNorm)
            return {n, norm};
    }
    return {};
}

inline Escape EscapeFrom(Complex z0, Complex c, std::uint32_t limit, double radius = 2.0)
{
    const EscapeStep step = EscapeStepFrom(z0, c, limit, EscapeNormOf(radius));
    if (step.count == 0)
        return {};
    return {step.count, SmoothFraction(step.norm, radius)};
}

// The escape of the point a pixel stands for, in the given fractal.
inline Escape EscapeOf(const Fractal& fractal, Complex point)
{
    if (fractal.kind == FractalKind::Mandelbrot)
        return EscapeFrom({0.0, 0.0}, point, fractal.iterations, fractal.escapeRadius);
    return EscapeFrom(point, fractal.juliaConstant, fractal.iterations, fractal.escapeRadius);
}

// Points of the Mandelbrot set known without iterating: the main cardioid
// and the disc of the period-2 bulb (strictly inside both).
inline bool InMainCardioid(Complex c)
{
    const double x = c.re - 0.25;
    const double q = x * x + c.im * c.im;
    return q * (q + x) < 0.25 * c.im * c.im;
}

inline bool InPeriod2Bulb(Complex c)
{
    const double x = c.re + 1.0;
    return x * x + c.im * c.im < 0.0625;
}

} // namespace sfumatrix::fractal
