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
// entry, a value out of range, a byte that is not text, or entries that are
// not 1 first, 256 last and strictly increasing refuse the list.
PositionedKeyListResult ReadPositionedKeyList(std::string_view text,
                                              const std::function<void(std::int64_t)>& onSkipped = {});

// The list as text, one "R G B P" line per key, each ending with LF.
std::string PositionedKeyListText(const std::vector<PositionedKey>& keys);

} // namespace sfumatrix
