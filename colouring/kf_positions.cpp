// Built with -fno-trapping-math (see CMakeLists.txt): without it GCC will not
// vectorise floor() or the selects. No value changes: only the floating-point
// exception flags, which nothing here reads, may differ.

#include "kf_positions.h"

#include <cmath>

namespace sfumatrix::colouring {

namespace {

[[gnu::target_clones("avx2", "default")]] void Run(double divisor, double offset, double phaseFactor, double inside,
                                                   const double* __restrict transferred, const float* __restrict phase,
                                                   const std::uint8_t* __restrict isInside, std::size_t n,
                                                   double* __restrict position, std::uint32_t* __restrict col,
                                                   double* __restrict o)
{
    for (std::size_t k = 0; k < n; ++k) {
        double p = transferred[k] / divisor + offset;
        p = p + phaseFactor * static_cast<double>(phase[k]);
        p = isInside[k] != 0 ? inside : p;
        position[k] = p;
        // floor(p) mod 1024 in exact double arithmetic: every step is exact
        // for whole numbers below 2^53.
        const bool usable = std::fabs(p) < 9007199254740992.0;
        const double q = usable ? p : 0.0;
        const double whole = std::floor(q);
        const double entry = whole - 1024.0 * std::floor(whole * (1.0 / 1024.0));
        col[k] = static_cast<std::uint32_t>(static_cast<std::int32_t>(entry));
        o[k] = 1.0 - (q - whole);
    }
}

} // namespace

void KfPositions(const PositionSteps& steps, const double* transferred, const float* phase,
                 const std::uint8_t* isInside, std::size_t n, double* position, std::uint32_t* col, double* o)
{
    Run(steps.divisor, steps.offset, steps.phaseFactor, steps.inside, transferred, phase, isInside, n, position, col,
        o);
}

} // namespace sfumatrix::colouring
