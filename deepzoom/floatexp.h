#pragma once

// A real number past double's exponent range: a double mantissa with its own
// binary exponent. Deltas of views deeper than about 1e-290 live here until
// they grow back into double's range.

#include <cmath>
#include <cstdint>
#include <limits>

namespace sfumatrix::deepzoom {

struct FloatExp {
    // |mantissa| in [0.5, 1), or 0 with exponent 0; value = mantissa * 2^exponent.
    double mantissa = 0.0;
    std::int64_t exponent = 0;

    static FloatExp Normalised(double m, std::int64_t e)
    {
        if (m == 0.0 || !std::isfinite(m))
            return {m == 0.0 ? 0.0 : m, 0};
        int shift = 0;
        const double f = std::frexp(m, &shift);
        return {f, e + shift};
    }
    static FloatExp FromDouble(double d) { return Normalised(d, 0); }

    // The nearest double: 0 below its range, infinite above.
    double ToDouble() const
    {
        if (mantissa == 0.0)
            return 0.0;
        if (exponent > std::numeric_limits<double>::max_exponent)
            return std::copysign(std::numeric_limits<double>::infinity(), mantissa);
        if (exponent < std::numeric_limits<double>::min_exponent - 60)
            return std::copysign(0.0, mantissa);
        return std::ldexp(mantissa, static_cast<int>(exponent));
    }
    bool isZero() const { return mantissa == 0.0; }
};

inline FloatExp operator*(FloatExp a, FloatExp b)
{
    return FloatExp::Normalised(a.mantissa * b.mantissa, a.exponent + b.exponent);
}

inline FloatExp operator*(FloatExp a, double b) { return FloatExp::Normalised(a.mantissa * b, a.exponent); }

inline FloatExp operator-(FloatExp a) { return {-a.mantissa, a.exponent}; }

inline FloatExp operator+(FloatExp a, FloatExp b)
{
    if (a.isZero())
        return b;
    if (b.isZero())
        return a;
    if (a.exponent < b.exponent) {
        const FloatExp t = a;
        a = b;
        b = t;
    }
    // Past 64 binary places the smaller one is below the larger's last bit.
    const std::int64_t gap = a.exponent - b.exponent;
    if (gap > 64)
        return a;
    return FloatExp::Normalised(a.mantissa + std::ldexp(b.mantissa, -static_cast<int>(gap)), a.exponent);
}

inline FloatExp operator-(FloatExp a, FloatExp b) { return a + (-b); }

inline bool operator<(FloatExp a, FloatExp b) { return (a - b).mantissa < 0.0; }

// A complex number whose parts are FloatExps.
struct ComplexExp {
    FloatExp re, im;
    static ComplexExp FromDoubles(double r, double i) { return {FloatExp::FromDouble(r), FloatExp::FromDouble(i)}; }
    // |z|^2.
    FloatExp norm() const { return re * re + im * im; }
};

inline ComplexExp operator+(const ComplexExp& a, const ComplexExp& b) { return {a.re + b.re, a.im + b.im}; }

inline ComplexExp operator*(const ComplexExp& a, const ComplexExp& b)
{
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

// By a complex held in doubles.
inline ComplexExp MulDoubles(const ComplexExp& a, double br, double bi)
{
    return {a.re * br - a.im * bi, a.re * bi + a.im * br};
}

} // namespace sfumatrix::deepzoom
