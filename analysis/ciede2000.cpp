/*
 * Converts 8-bit map entries to CIELAB and measures the CIEDE2000 difference between two such
 * colours. CieLabOf takes the entry's linear RGB from the design module, turns it into XYZ with
 * the sRGB matrix, divides by the D65 white and applies the CIE cube-root curve. DeltaE2000 then
 * works only on the L*, a*, b* values. The anonymous helpers hold the curve, the hue angle in
 * degrees and the seventh power that both chroma weightings use.
 */
#include "ciede2000.h"

#include "oklab.h"

#include <cmath>
#include <numbers>

namespace sfumatrix::analysis {

namespace {

// Hues stay in degrees throughout and are multiplied by this only where a trig function is called.
constexpr double kDegree = std::numbers::pi / 180.0;

// D65 white of the sRGB primaries, Y = 1.
constexpr double kWhiteX = 0.95047;
// Y's white is 1, so CieLabOf divides only X and Z by their white.
constexpr double kWhiteZ = 1.08883;

double LabCurve(double t)
{
    constexpr double epsilon = 216.0 / 24389.0;
    constexpr double kappa = 24389.0 / 27.0;
    // The linear branch meets the cube root exactly at epsilon: cbrt(216/24389) = 6/29, and
    // (24389/27 · 216/24389 + 16) / 116 = 24/116 = 6/29.
    return t > epsilon ? std::cbrt(t) : (kappa * t + 16.0) / 116.0;
}

// Hue in degrees 0..360; 0 for a colour without chroma.
double HueOf(double a, double b)
{
    // Only an exact zero counts as having no hue; a tiny chroma still gets an angle.
    if (a == 0 && b == 0)
        return 0;
    const double h = std::atan2(b, a) / kDegree;
    // atan2 gives -180..180 degrees; a negative angle is shifted, so -90 becomes 270.
    return h < 0 ? h + 360.0 : h;
}

double Pow7(double x)
{
    const double x2 = x * x;
    // x squared once, then x² · x² · x² · x.
    return x2 * x2 * x2 * x;
}

} // namespace

CieLab CieLabOf(const MapEntry& entry)
{
    const design::LinearRgb c = design::LinearOf(entry);
    // The three rows sum to 0.95047, 1.0000001 and 1.08883, so RGB white (1, 1, 1) lands on the
    // white point and maps to about L 100, a 0, b 0.
    const double x = 0.4124564 * c.r + 0.3575761 * c.g + 0.1804375 * c.b;
    const double y = 0.2126729 * c.r + 0.7151522 * c.g + 0.0721750 * c.b;
    const double z = 0.0193339 * c.r + 0.1191920 * c.g + 0.9503041 * c.b;
    const double fx = LabCurve(x / kWhiteX);
    const double fy = LabCurve(y);
    const double fz = LabCurve(z / kWhiteZ);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double DeltaE2000(const CieLab& first, const CieLab& second)
{
    constexpr double k25to7 = 6103515625.0; // 25^7
    const double C1 = std::hypot(first.a, first.b);
    const double C2 = std::hypot(second.a, second.b);
    const double meanC7 = Pow7((C1 + C2) / 2.0);
    // G stretches a* for colours of low mean chroma: at mean chroma 0 it is 0.5, so a* grows by
    // half; well past 25 it falls toward 0.
    const double G = 0.5 * (1.0 - std::sqrt(meanC7 / (meanC7 + k25to7)));
    const double a1 = (1.0 + G) * first.a;
    const double a2 = (1.0 + G) * second.a;
    const double C1p = std::hypot(a1, first.b);
    const double C2p = std::hypot(a2, second.b);
    const double h1 = HueOf(a1, first.b);
    const double h2 = HueOf(a2, second.b);

    const double dL = second.L - first.L;
    const double dC = C2p - C1p;
    // A zero primed chroma on either side makes the pair achromatic, which zeroes the hue
    // difference and switches the mean hue to the plain sum.
    const bool achromatic = C1p * C2p == 0;
    // The hue difference takes the short way round the circle; none when
    // either colour has no hue.
    double dh = 0;
    if (!achromatic) {
        dh = h2 - h1;
        if (dh > 180.0)
            dh -= 360.0;
        else if (dh < -180.0)
            dh += 360.0;
    }
    // The hue difference is weighted by the geometric mean chroma, so it is 0 whenever either
    // colour is grey.
    const double dH = 2.0 * std::sqrt(C1p * C2p) * std::sin(dh * kDegree / 2.0);

    const double meanL = (first.L + second.L) / 2.0;
    const double meanCp = (C1p + C2p) / 2.0;
    // The mean hue, also the short way round; the plain sum when one is grey.
    double meanH = h1 + h2;
    if (!achromatic) {
        // Example: h1 = 350, h2 = 10 differ by 340, and their sum 360 is not below 360, so the
        // mean hue is (360 - 360) / 2 = 0 rather than 180.
        if (std::abs(h1 - h2) <= 180.0)
            meanH = (h1 + h2) / 2.0;
        else if (h1 + h2 < 360.0)
            meanH = (h1 + h2 + 360.0) / 2.0;
        else
            meanH = (h1 + h2 - 360.0) / 2.0;
    }

    const double T = 1.0 - 0.17 * std::cos((meanH - 30.0) * kDegree) + 0.24 * std::cos(2.0 * meanH * kDegree)
        + 0.32 * std::cos((3.0 * meanH + 6.0) * kDegree) - 0.20 * std::cos((4.0 * meanH - 63.0) * kDegree);
    // dTheta peaks at 30 degrees where the mean hue is 275 and fades with a width of 25 degrees on
    // either side.
    const double dTheta = 30.0 * std::exp(-std::pow((meanH - 275.0) / 25.0, 2.0));
    const double meanCp7 = Pow7(meanCp);
    const double RC = 2.0 * std::sqrt(meanCp7 / (meanCp7 + k25to7));
    const double lightOffset = (meanL - 50.0) * (meanL - 50.0);
    const double SL = 1.0 + 0.015 * lightOffset / std::sqrt(20.0 + lightOffset);
    const double SC = 1.0 + 0.045 * meanCp;
    const double SH = 1.0 + 0.015 * meanCp * T;
    // RT couples the chroma and hue terms in the final sum; it vanishes when dTheta is 0 or the
    // mean chroma is 0.
    const double RT = -std::sin(2.0 * dTheta * kDegree) * RC;

    const double l = dL / SL;
    const double c = dC / SC;
    const double h = dH / SH;
    // With kL = kC = kH = 1 the weights SL, SC and SH divide the differences directly.
    return std::sqrt(l * l + c * c + h * h + RT * c * h);
}

} // namespace sfumatrix::analysis
