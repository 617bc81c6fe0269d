#pragma once

// sRGB to OKLab and OKLCH and back, with the return into gamut: the colour space
// every design tool works in, so that steps look even.

#include "palette_state.h"

namespace sfumatrix::design {

// A colour in linear sRGB, each channel nominally 0..1 (outside: out of gamut).
struct LinearRgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

// Björn Ottosson's OKLab: L 0..1, a and b around 0.
struct OkLab {
    double L = 0;
    double a = 0;
    double b = 0;
};

// OKLab in polar form: chroma C >= 0 and hue h in degrees, 0 <= h < 360.
struct OkLch {
    double L = 0;
    double C = 0;
    double h = 0;
};

// The sRGB transfer function (IEC 61966-2-1) on a 0..1 channel, and back.
double SrgbToLinear(double encoded);
double LinearToSrgb(double linear);

LinearRgb LinearOf(const MapEntry& entry); // components clamped to 0..255 first
OkLab OkLabOf(const LinearRgb& rgb);
LinearRgb LinearOf(const OkLab& lab);
OkLch OkLchOf(const OkLab& lab);
OkLab OkLabOf(const OkLch& lch);

OkLab OkLabOf(const MapEntry& entry);

// How far outside 0..1 a linear channel may stray and still count as in
// sRGB: the published inverse matrices are exact only to about 1e-9.
inline constexpr double kGamutTolerance = 1e-7;

// Whether a linear colour lies in the sRGB cube, within kGamutTolerance.
bool InGamut(const LinearRgb& rgb);

// The colour EntryOf encodes: L clamped to 0..1 (a component that is not a
// number taken as 0); then, when outside sRGB, the chroma bisected at
// constant L and hue between 0 (grey, always inside) and its own value (at
// most 1, beyond any sRGB colour's) until the two bounds are within 1e-9,
// keeping the inside bound.
OkLab InGamutOf(const OkLab& lab);

// The map entry of an OKLab colour: InGamutOf, never clipping channels;
// then each linear channel is clamped to 0..1, encoded, times 255 and taken
// to the nearest whole number, halves up (help.txt writes the whole rule down).
MapEntry EntryOf(const OkLab& lab);

} // namespace sfumatrix::design
