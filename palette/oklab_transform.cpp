/*
 * Converts single channels between sRGB-encoded and linear values with the piecewise sRGB curve.
 * Whole linear-RGB triples go to OKLab and back through a matrix, a cube root or cube per
 * component, and a second matrix.
 */
#include "oklab_transform.h"

#include <cmath>

namespace sfumatrix::oklab {

double SrgbToLinear(double encoded)
{
    // Below the 0.04045 knee the curve is a straight line; above it, it is an offset 2.4 power.
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double LinearToSrgb(double linear)
{
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

// Björn Ottosson's matrices, as he published them.
Triple LabOfLinear(const Triple& rgb)
{
    const double l = 0.4122214708 * rgb.x + 0.5363325363 * rgb.y + 0.0514459929 * rgb.z;
    const double m = 0.2119034982 * rgb.x + 0.6806995451 * rgb.y + 0.1073969566 * rgb.z;
    const double s = 0.0883024619 * rgb.x + 0.2817188376 * rgb.y + 0.6299787005 * rgb.z;
    // std::cbrt keeps the sign of a negative LMS value, which out-of-gamut input can give, where
    // pow with one third would not.
    const double l_ = std::cbrt(l);
    const double m_ = std::cbrt(m);
    const double s_ = std::cbrt(s);
    return {0.2104542553 * l_ + 0.7936177850 * m_ - 0.0040720468 * s_,
            1.9779984951 * l_ - 2.4285922050 * m_ + 0.4505937099 * s_,
            0.0259040371 * l_ + 0.7827717662 * m_ - 0.8086757660 * s_};
}

Triple LinearOfLab(const Triple& lab)
{
    const double l_ = lab.x + 0.3963377774 * lab.y + 0.2158037573 * lab.z;
    const double m_ = lab.x - 0.1055613458 * lab.y - 0.0638541728 * lab.z;
    const double s_ = lab.x - 0.0894841775 * lab.y - 1.2914855480 * lab.z;
    // Cubing undoes the cube roots of LabOfLinear, negative values included.
    const double l = l_ * l_ * l_;
    const double m = m_ * m_ * m_;
    const double s = s_ * s_ * s_;
    return {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
            -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
            -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
}

} // namespace sfumatrix::oklab
