#pragma once

#include <bit>
#include <cstdint>

namespace sfumatrix::colouring {

// Whether a double lies within 16 ulps of a float's rounding midpoint (its
// low 29 bits near 1 << 28): only there can a value a few ulps off round to
// another float. Whole-number arithmetic on the low 32 bits, so it vectorises.
inline bool NextToFloatMidpoint(double q)
{
    const auto low = static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(q)) & 0x1FFFFFFFu;
    return ((low - ((1u << 28) - 16u)) & ~31u) == 0;
}

// (float)(x / 255.0) without a division in nearly every case. The product
// with the reciprocal lies within a few double ulps of the quotient, so both
// round to the same float unless they sit next to a midpoint: there the
// division decides.
inline float QuotientBy255(double x)
{
    const double q = x * (1.0 / 255.0);
    return NextToFloatMidpoint(q) ? static_cast<float>(x / 255.0) : static_cast<float>(q);
}

} // namespace sfumatrix::colouring
