#pragma once

#include "palette_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sfumatrix::formats {

// What a file from another program brings in: either the 256 entries of a
// map, or 2..255 key colours to be spaced evenly as the generation spaces
// them (a GIMP palette with fewer than 256 colours).
struct ImportedPalette {
    enum class Kind { Map, EvenKeys };
    Kind kind = Kind::Map;
    MapTableType map;           // Kind::Map
    std::vector<KeyColor> keys; // Kind::EvenKeys

    // The map this palette stands for: the map itself, or the evenly spaced
    // generation of its keys.
    MapTableType resultingMap() const;
};

// Why a file cannot be imported. The reason is an Italian sentence that
// names the line where one applies; lineNumber repeats it (0: the whole file).
struct ImportFailure {
    std::int64_t lineNumber = 0;
    std::string reason;
};

struct ImportResult {
    std::optional<ImportedPalette> palette; // set exactly when failure is not
    std::optional<ImportFailure> failure;

    static ImportResult Success(ImportedPalette palette);
    static ImportResult Refusal(std::int64_t lineNumber, std::string reason);
};

// The message a window shows for a refused import: the file's name on the
// first line, the reason on the second.
std::string ImportRefusalMessage(std::string_view fileName, const ImportFailure& failure);

} // namespace sfumatrix::formats
