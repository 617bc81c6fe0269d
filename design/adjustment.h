#pragma once

#include "palette_state.h"

namespace sfumatrix::design {

// Whole-map adjustments, applied to each entry in OKLCH in this order:
// gamma on the encoded channels first, then lightness, contrast, chroma
// and hue; colours outside sRGB then come back by reducing chroma at
// constant L and hue (EntryOf). The identity leaves every entry as it is,
// components above 255 included; any other adjustment clamps them to 0..255
// first. The ranges are what the window and the batch tool accept; gamma
// must be above 0.
struct Adjustment {
    double hueDegrees = 0;     // added to h, -180..180
    double chromaPercent = 100; // C scaled, 0..400
    double lightnessShift = 0; // added to L × 100, -100..100
    double contrastPercent = 100; // L − 0.5 scaled around 0.5, 0..400
    double gamma = 1;          // each encoded channel c (0..1) becomes c^(1/gamma), 0.1..10

    bool isIdentity() const;
};

MapTableType AdjustedMap(const MapTableType& map, const Adjustment& adjustment);

} // namespace sfumatrix::design
