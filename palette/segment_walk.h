#pragma once

// One channel of one segment, entry by entry: the arithmetic both the evenly
// spaced and the positioned generation are built on.

#include "palette_state.h"

#include <cstdint>
#include <cstdlib>

namespace sfumatrix {

// Whole part of a non-negative float, as an entry number.
inline int WholePart(float x) { return static_cast<int>(x); }

// Nearest whole number, a half going to the even neighbour: adding and taking
// away 1.5 * 2^23 leaves no fraction bits, and IEEE addition rounds ties to
// even. Exact for |x| < 2^22, far beyond any component.
inline float RoundHalfEven(float x)
{
    constexpr float kShift = 12582912.0f; // 1.5 * 2^23
    const float shifted = x + kShift; // not folded away: that would change the value
    return shifted - kShift;
}

// One channel of one segment of the interpolation: the entries first..last,
// numbered as the running threshold t counts them, from key value a towards
// key value b. Every fractional quantity is a single-precision float rounded
// after each operation; do not rewrite it in double or as a closed formula.
//
// emit(j, value) receives each entry in increasing order, the key colour
// itself at `first`; when it returns false the walk stops there. Returns the
// Rising word of the segment for this channel: 0 when it falls, -1 otherwise.
template <typename Emit>
std::int16_t WalkSegmentChannel(int first, int last, float p, float step, int a, int b, Emit&& emit)
{
    int d = a - b;
    const std::int16_t rising = d > 0 ? kFalse : kTrue;
    d = std::abs(d);
    const float dist = static_cast<float>(d);
    const float r = d != 0 ? step / dist : 0.0f;
    float t = p + r;
    auto held = static_cast<std::int16_t>(a);
    if (!emit(first, held))
        return rising;
    const bool steep = dist > step;
    const float u = steep ? dist / step : 1.0f;
    float cur = static_cast<float>(a);
    for (int j = first + 1; j <= last; ++j) {
        if (a != b && (steep || j == WholePart(t))) {
            cur = rising == kTrue ? cur + u : cur - u;
            held = static_cast<std::int16_t>(RoundHalfEven(cur));
            t = t + r;
        }
        if (!emit(j, held))
            break;
    }
    return rising;
}

} // namespace sfumatrix
