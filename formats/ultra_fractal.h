#pragma once

#include "named_gradient.h"
#include "positioned_keys.h"

#include <span>
#include <string>
#include <string_view>

namespace sfumatrix::formats {

// Ultra Fractal gradient files (.ugr, and .gradient files written the same way):
//   ; a comment runs to the end of its line
//   tramonto {
//   gradient:
//     title="Tramonto" smooth=no
//     index=0 color=255
//     index=200 color=16776960
//   opacity:
//     smooth=no index=0 opacity=255
//   }
// Many entries `name { ... }` per file, each made of sections that start with
// a word ending in ':'. Only the `gradient:` section counts: `title` names
// the gradient (the entry's name stands in without one), `smooth=yes|no`, and
// pairs `index=I color=C` with C = R + 256 G + 65536 B. Other sections and
// keys are ignored, and so are entries without a gradient section.
//
// The gradient has 400 places and wraps round: index I (any whole number,
// taken modulo 400) puts its colour on entry round(I * 255 / 399) + 1; a later
// pair on the same entry replaces an earlier one. Entries between two
// occupied ones, and from the last round to the first, are interpolated
// linearly by entry; smooth=yes eases each segment by t^2 (3 - 2t).
// A number that is not a whole number, a colour outside 0..16777215, an
// index without its colour, a gradient section without colours, unbalanced
// braces, or a file without any gradient are refused, naming the line.
bool LooksLikeUltraFractal(std::string_view bytes);
GradientsResult ReadUltraFractal(std::string_view bytes);

// One entry named after `name` with title="name", smooth=no and one pair per
// key (components above 255 written as 255), each index the smallest that
// reading puts on the key's entry. The keys include entries 1 and 256, so the
// wrap-round segment is empty and a reading gives every key back exactly and
// interpolates linearly between them. `map` is not needed: the keys carry the
// colours. Needs a valid positioned list; throws std::invalid_argument otherwise.
std::string UltraFractalText(const MapTableType& map, std::span<const PositionedKey> keys,
                             std::string_view name);

} // namespace sfumatrix::formats
