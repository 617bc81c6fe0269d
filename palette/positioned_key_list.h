#pragma once

#include "positioned_keys.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sfumatrix {

// A positioned key list as text, one key per line: "R G B P", P being the
// key's entry 1..256. Components go up to 32767, as a loaded map's do, so
// that the fitted keys of any map can be written and read back.
//
// A line may go on with the kind of the segment its key starts:
// "R G B P SPACE BLEND [MIDPOINT]", SPACE one of rgb, oklab, hsv-ccw,
// hsv-cw, BLEND one of linear, curved, sine, sphere-increasing,
// sphere-decreasing, step, MIDPOINT a decimal strictly between 0 and 1
// (0.5 when absent). Without them the segment is the default rgb linear 0.5,
// so lists written before kinds existed mean what they meant; a line whose
// fifth word is not a space name is read as it always was.

// Why a positioned key list cannot be used; lineNumber 0 is about the whole list.
struct PositionedKeyListFailure {
    std::int64_t lineNumber = 0;
    std::string reason; // Italian, naming the line where there is one
};

struct PositionedKeyListResult {
    std::vector<PositionedKey> keys;
    std::optional<PositionedKeyListFailure> failure;
};

// A text this long is no key list: at most 256 keys fit in a few kilobytes.
inline constexpr std::size_t kMaxPositionedKeyListBytes = 16 * 1024 * 1024;

// Reads the list. Lines with fewer than three numbers (empty lines, comments)
// are skipped and reported to onSkipped; a line with three numbers and no
// entry, a value out of range, a byte that is not text, entries that are
// not 1 first, 256 last and strictly increasing, a kind with an unknown
// blend, a midpoint outside (0, 1), words after the midpoint, or a kind on
// the last key (which starts no segment) refuse the list.
PositionedKeyListResult ReadPositionedKeyList(std::string_view text,
                                              const std::function<void(std::int64_t)>& onSkipped = {});

// The list as text, one "R G B P" line per key, each ending with LF; a key
// whose segment is not of the default kind goes on with " SPACE BLEND
// MIDPOINT", the midpoint in the fewest digits that read back the same.
std::string PositionedKeyListText(const std::vector<PositionedKey>& keys);

} // namespace sfumatrix
