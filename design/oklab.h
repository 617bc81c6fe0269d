#pragma once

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

// Whether a linear colour lies in the sRGB cube (within a small tolerance).
bool InGamut(const LinearRgb& rgb);

// The map entry of an OKLab colour: a colour outside sRGB is brought in by
// reducing its chroma at constant L and hue (a bisection), never by
// clipping channels; then each channel is encoded and taken to the nearest
// whole number 0..255, halves up (help.txt writes the whole rule down).
MapEntry EntryOf(const OkLab& lab);

} // namespace sfumatrix::design
