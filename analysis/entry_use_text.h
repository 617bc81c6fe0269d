#pragma once

// How much of a picture each entry colours, as a text of 256 numbers: what
// `equalize --usage` reads when the use comes from elsewhere.

#include "equalisation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sfumatrix::analysis {

struct EntryUseText {
    std::optional<EntryUse> use;
    std::string reason;          // an Italian sentence when refused
    std::int64_t lineNumber = 0; // the line it concerns, 0 for the text as a whole
};

// 256 numbers, entry 1 first, separated by spaces, tabs, commas or line ends
// (LF or CR LF); each a decimal at least 0 (a fraction or an exponent
// allowed), finite. Lines starting with '#' are comments.
EntryUseText ReadEntryUse(std::string_view text);

} // namespace sfumatrix::analysis
