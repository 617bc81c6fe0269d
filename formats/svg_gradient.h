#pragma once

#include "named_gradient.h"
#include "positioned_keys.h"

#include <span>
#include <string>
#include <string_view>

namespace sfumatrix::formats {

// Linear gradients of SVG files (.svg). Every <linearGradient> anywhere in
// the file is one gradient, named by its id ("Gradiente N", N counted from 1,
// without one), sampled over offsets 0..1. Its <stop> children give offset
// (a number or a percentage, clamped to 0..1 and raised to the largest
// offset before it) and stop-color (from style, which wins, or the
// attribute; any CSS colour; currentColor is the nearest `color` of the
// stop or its ancestors, else black; an invalid colour is black). A gradient
// without stops of its own takes those of the gradient its href or
// xlink:href names, following chains. Geometry, spread, opacity and
// transforms are ignored. A gradient with no stops at all is skipped with a
// warning; a file without linear gradients is refused. Every gradient has
// synthesisTolerance 1: its stops are not bound to map entries.
bool LooksLikeSvgGradient(std::string_view bytes);

GradientsResult ReadSvgGradient(std::string_view bytes);

// An SVG file with one linear gradient, its id made from `name`, and a strip
// filled with it to look at. Its stops sit at map entries, offset
// (entry - 1) / 255 written with every digit a double needs so a reading
// lands on the entry exactly, colour #rrggbb: one for each key and no
// more. Read back, every key's entry is exact and the entries between keys
// within 1 per channel (the generation steps where a straight line rounds).
// Needs a valid positioned list (ArePositionsValid); throws
// std::invalid_argument otherwise.
std::string SvgGradientText(const MapTableType& map, std::span<const PositionedKey> keys, std::string_view name);

} // namespace sfumatrix::formats
