#pragma once

// CIELAB and the CIEDE2000 difference: how far apart two neighbouring entries
// look, the measure the analysis finds jumps with.

#include "palette_state.h"

namespace sfumatrix::analysis {

// CIE 1976 L*a*b*, D65 white.
struct CieLab {
    double L = 0;
    double a = 0;
    double b = 0;
};

// An 8-bit sRGB colour (components clamped to 0..255) in CIELAB: the sRGB
// transfer, the IEC 61966-2-1 primaries to XYZ, D65 as the white.
CieLab CieLabOf(const MapEntry& entry);

// The CIEDE2000 colour difference with kL = kC = kH = 1, as Sharma, Wu and
// Dalal (2005) write it out, hue-angle edge cases included. Symmetric.
double DeltaE2000(const CieLab& first, const CieLab& second);

} // namespace sfumatrix::analysis
