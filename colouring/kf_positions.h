#pragma once

// Positions in KF's table for a run of pixels: Position() and Entry() of
// colouring.cpp over whole arrays, in loops the compiler vectorises.

#include <cstddef>
#include <cstdint>

namespace sfumatrix::colouring {

struct PositionSteps {
    double divisor = 1.0; // iterations per unit
    double offset = 0.0;
    double phaseFactor = 0.0; // multiplies the phase; 0 when the phase is not used
    double inside = 0.0; // the position of a pixel that never escaped
};

// For k < n: position[k] = transferred[k] / divisor + offset + phaseFactor
// phase[k], or `inside` where isInside[k]; col[k] = floor(position) mod 1024
// and o[k] = 1 - its fraction. A position that is not finite or beyond 2^53
// takes entry 0 with fraction 0. Dividing by 1 and adding 0 change only the
// sign of a zero, which lands on the same entry.
void KfPositions(const PositionSteps& steps, const double* transferred, const float* phase,
                 const std::uint8_t* isInside, std::size_t n, double* position, std::uint32_t* col, double* o);

} // namespace sfumatrix::colouring
