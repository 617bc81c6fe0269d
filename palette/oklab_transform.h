#pragma once

// The sRGB transfer function and Björn Ottosson's OKLab matrices on plain
// numbers: the generation's OKLab segments need them here, below the design
// core, which builds its gamut handling on the same functions.

namespace sfumatrix::oklab {

struct Triple {
    double x = 0;
    double y = 0;
    double z = 0;
};

// The sRGB transfer function (IEC 61966-2-1) on a 0..1 channel, and back.
double SrgbToLinear(double encoded);
double LinearToSrgb(double linear);

// Linear sRGB (r, g, b) to OKLab (L, a, b), and back.
Triple LabOfLinear(const Triple& rgb);
Triple LinearOfLab(const Triple& lab);

} // namespace sfumatrix::oklab
