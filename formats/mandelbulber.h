#pragma once

#include "named_gradient.h"
#include "positioned_keys.h"

#include <span>
#include <string>
#include <string_view>

namespace sfumatrix::formats {

// Mandelbulber gradients. A gradient is a list of stops "POS HEX POS HEX ...":
// POS a whole number 0..10000, HEX the colour as six hex digits rrggbb. It
// comes as the one line Mandelbulber's gradient editor saves and loads,
//   [gradient] 0 fd6029 5000 0b5e87 9000 aba53c
// (read as Mandelbulber reads it: that line only); or alone (a bare list over
// one or more lines, a ';' after it allowed, '#' comment lines); or as every
// parameter whose name ends in `_gradient` in a .fract settings file, one per
// line:
//   # Mandelbulber settings file
//   [main_parameters]
//   mat1_surface_color_gradient 0 fd6029 5000 0b5e87 9000 aba53c;
// each named after its parameter (a lone list has no name: the caller names
// it after the file). Other lines of a .fract file are ignored.
//
// The colour of the file's first stop is also placed at 10000, so the
// gradient closes on itself; stops are sorted by position, that closing copy
// before any other stop at 10000. Everything is single precision, as in
// Mandelbulber: entry k samples x = (k - 1) * (1.0f / 255), the positions
// divided by 10000; before the first stop it takes the first stop's colour;
// otherwise the first segment p1 <= x <= p2 gives each channel as
// int(c1 * (1 - d) + c2 * d), d = (x - p1) / (p2 - p1), or c1 when p1 = p2.
// So entry 256 always repeats the first colour. An odd number of words, a
// position or colour not written as above, more than 65536 stops, or no
// gradient at all are refused, naming the line.
bool LooksLikeMandelbulber(std::string_view bytes);
GradientsResult ReadMandelbulber(std::string_view bytes);

// Whether a Mandelbulber gradient can hold `map`: its entry 256 must equal
// entry 1 (as bytes), since the format repeats the first colour at the end.
// The caller asks the user before writing a map it cannot hold; the file then
// ends on entry 1's colour instead.
bool MandelbulberCanHold(const MapTableType& map);

// Mandelbulber's one line, "[gradient] " and the stop list (LF end), with
// stops placed so that a reading
// gives entries 1..255 back exactly (and entry 256 as entry 1): the first at
// 0, then two around each entry's place with the entry's colour and, where
// below 255, that colour plus one, so the sample falls half-way and is cut
// back to the colour. Components above 255 are written as 255. `keys` and
// `name` are not needed: a stop list has no name.
std::string MandelbulberText(const MapTableType& map, std::span<const PositionedKey> keys,
                             std::string_view name);

} // namespace sfumatrix::formats
