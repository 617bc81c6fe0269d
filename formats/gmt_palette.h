#pragma once

#include "named_gradient.h"
#include "positioned_keys.h"

#include <span>
#include <string>
#include <string_view>

namespace sfumatrix::formats {

// GMT colour tables (.cpt):
//   # COLOR_MODEL = RGB
//   0    0/0/255     10   white         (a slice: z0 colour0 z1 colour1)
//   10   white       25   255/0/0 ;alto (a label after ';' and a final L, U
//                                        or B annotation flag are ignored)
//   B black / F white / N 128           (ignored, as is every other comment)
//
// A colour is r/g/b (0..255), a single grey, #rrggbb, h-s-v (hue 0..360,
// saturation and value 0..1), c/m/y/k (0..100) or an X11 colour name
// (X11Colour: GMT's green is 0/255/0). Older tables give a colour as separate
// fields instead: z0 r g b z1 r g b, or ten fields for CMYK.
// "# COLOR_MODEL = HSV" reads triplets as h/s/v and still blends in RGB;
// lower-case "hsv" or "+HSV" also blends in HSV, the hue taken straight
// from one end to the other.
//
// Each slice starts where the previous ends; entry k samples z at
// SamplePoint over [first z0, last z1]; at a shared z the upper slice's
// colour holds, and the top takes the last slice's end.
//
// Categorical tables: lines of one key and one colour ("key colour", or
// "key r g b" / "key c m y k" as separate fields), recognised by a
// "# CATEGORICAL" comment or by a first line of just two fields. Their N
// keys, in file order, give entry k key floor((k - 1) * N / 256) + 1.
//
// A comment "# Name: X" names the gradient; otherwise the name is empty.
// Refused, naming the line: gaps or overlaps between slices, a slice that
// runs backwards, an unknown colour or colour model, no slices at all.
// synthesisTolerance is 0 when every slice boundary sits on an entry's
// sample, every colour is whole and the blending is RGB; 1 otherwise.
bool LooksLikeGmtPalette(std::string_view bytes);
GradientsResult ReadGmtPalette(std::string_view bytes);

// A table by its content alone, with no .cpt name to vouch for it: a
// "# COLOR_MODEL" comment, or a second table line after the first. One line
// of bare numbers ("0 0", as many system files hold) is no palette.
bool LooksLikeWholeGmtPalette(std::string_view bytes);

// The map as an RGB table over z = 0..255 (entry k at z = k - 1): a
// "# Name:" and "# COLOR_MODEL = RGB" header, then one slice
// "z0 r/g/b z1 r/g/b" per linear run (SplitIntoLinearRuns, breaking at the
// keys), so reading it back gives the map exactly. Components above 255 are
// written as 255. Needs a valid positioned list; throws std::invalid_argument.
std::string GmtPaletteText(const MapTableType& map, std::span<const PositionedKey> keys, std::string_view name);

} // namespace sfumatrix::formats
