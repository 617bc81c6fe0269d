#pragma once

#include "named_gradient.h"
#include "positioned_keys.h"

#include <span>
#include <string>
#include <string_view>

namespace sfumatrix::formats {

// Kalles Fraktaler palettes: the `Colors:` line of a .kfp palette or a .kfr
// location, among other `Key: value` lines that are ignored:
//   Colors: 255,0,0,0,0,255,
// gives N = 2..1024 key colours (red, green, blue, 0..255 each, a trailing
// comma allowed). KF spreads them over a cyclic table of 1024 entries: for
// i = 0..1023, t = i N / 1024, p = floor(t), q = (p + 1) mod N, f = t - p,
// f' = sin((f - 1/2) pi) / 2 + 1/2, and each channel is
// f' key[q] + (1 - f') key[p] cut to its whole part. Map entry k is table
// entry 4 (k - 1). The file has no name: the caller names the gradient after
// the file. A missing Colors: line, a number that is not 0..255, a count
// that is not a multiple of three or gives N outside 2..1024 are refused.
bool LooksLikeKallesFraktaler(std::string_view bytes);
GradientsResult ReadKallesFraktaler(std::string_view bytes);

// A .kfp palette holding the 256 entries of `map` as 256 keys (components
// above 255 written as 255), CR LF line ends. KF's keys are evenly spaced and
// cyclic, so positioned keys cannot be held as such; with N = 256, entry k is
// key k itself (t = k - 1, f = 0, f' = 0), so the palette reads back as the
// map exactly. `keys` and `name` are not needed: the file holds neither.
std::string KallesFraktalerText(const MapTableType& map, std::span<const PositionedKey> keys,
                                std::string_view name);

} // namespace sfumatrix::formats
