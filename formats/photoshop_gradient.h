#pragma once

#include "named_gradient.h"
#include "positioned_keys.h"

#include <span>
#include <string>
#include <string_view>

namespace sfumatrix::formats {

// Photoshop and PaintShop Pro gradients (.grd, .jgd, .PspGradient): "8BGR",
// a big-endian u16 version, then the gradients.
//
// Version 3: u16 count; per gradient a Pascal name (Latin-1), u16 colour
// stops of u32 location (0..4096), u32 midpoint (%), u16 colour model,
// 4 x u16 components and u16 kind (0 own colour, 1 foreground, 2
// background); u16 transparency stops of u32 location, u32 midpoint, u16
// opacity; 6 bytes more. Components: RGB 0..65535; HSB hue 0..65535 for
// 0..360 degrees, saturation and brightness 0..65535; CMYK 0..65535 with
// 65535 for no ink; Lab L 0..10000 with a and b signed hundredths; grey
// 0..10000 of ink (10000 black).
//
// Version 5: u32 16, then an action descriptor (ReadDescriptorValue) whose
// "GrdL" list holds the gradients: "Nm  " name, "GrdF" form ("CstS"
// stops; "ClNs" noise gradients are skipped with a warning), "Clrs" colour
// stops of "Clr " colour (RGBC 0..255, HSBC degrees and 0..100, LbCl,
// CMYC 0..100, Grsc 0..100 of ink), "Type", "Lctn" 0..4096 and "Mdpn" %.
//
// Lab is D50, adapted to sRGB by Bradford (RgbOfLab). Foreground stops are
// black and background stops white. Stops are taken in order of location;
// between stops i and i + 1 a midpoint m bends the fraction t: version 3
// stores it on stop i (the last stop's is unused), version 5 on stop i + 1
// (the first stop's is unused). It bends t to 0.5 t / m up to m, 0.5 + 0.5 (t - m) /
// (1 - m) after it; stops at one location make a step. Entry k samples
// SamplePoint over [0, 4096]; opacity and smoothness are ignored;
// synthesisTolerance is 1.
// Refused, naming the byte: an unknown version, truncation, a length that
// runs past the end, a book colour or an unknown colour model, a gradient
// without colour stops, or a file with no gradient left to read.
bool LooksLikePhotoshopGradient(std::string_view bytes);
GradientsResult ReadPhotoshopGradient(std::string_view bytes);

// A version 3 file with one gradient named `name` (Latin-1, other
// characters written '?', at most 255 bytes): one RGB stop at the start of
// each linear run (SplitIntoLinearRuns, breaking at the keys) at location
// floor((entry - 1) * 4096 / 255), midpoint 50, and a last stop at 4096;
// a flat run ends with a stop of its own colour where the next begins.
// Flooring puts every entry's sample inside its own run, so reading the
// file back gives the map exactly. Opacity 100% from 0 to 4096.
// Components above 255 are written as 255. Needs a valid positioned list;
// throws std::invalid_argument.
std::string PhotoshopGradientText(const MapTableType& map, std::span<const PositionedKey> keys,
                                  std::string_view name);

} // namespace sfumatrix::formats
