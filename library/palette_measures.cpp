#include "palette_measures.h"

#include "oklab.h"
#include "positioned_keys.h"

#include <cmath>
#include <numbers>

namespace sfumatrix::library {

PaletteMeasures MeasuresOf(const MapTableType& map)
{
    double sumL = 0, sumC = 0, sumCC = 0, sumCa = 0, sumCb = 0;
    for (int k = 1; k <= kMapEntries; ++k) {
        const design::OkLab lab = design::OkLabOf(map.at(k));
        const double c = std::hypot(lab.a, lab.b);
        sumL += lab.L;
        sumC += c;
        sumCC += c * c;
        sumCa += c * lab.a;
        sumCb += c * lab.b;
    }
    PaletteMeasures measures;
    measures.lightness = sumL / kMapEntries;
    measures.chroma = sumC / kMapEntries;
    // Σc² / Σc: the mean chroma with each entry weighted by its own chroma.
    measures.grey = sumC <= 0 || sumCC / sumC < kGreyChroma;
    if (!measures.grey) {
        double degrees = std::atan2(sumCb, sumCa) * (180 / std::numbers::pi);
        if (degrees < 0)
            degrees += 360;
        measures.hue = degrees >= 360 ? 0 : degrees; // -tiny + 360 rounds to 360
    }
    return measures;
}

int KeysWithinTwo(const MapTableType& map) { return static_cast<int>(FitKeyColors(map, 2).size()); }

} // namespace sfumatrix::library
