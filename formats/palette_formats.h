#pragma once

#include "imported_palette.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace sfumatrix::formats {

// The file formats a map goes in and out through.
enum class Format { Map, Gpl, Ggr, Png };

// "map", "gpl", "ggr" or "png", in any case.
std::optional<Format> FormatNamed(std::string_view name);

// The format a file's extension names (".map", ".gpl", ".ggr", ".png", in any
// case); nullopt for another or no extension.
std::optional<Format> FormatOfPath(std::string_view path);

// The lower-case name of a format, as FormatNamed reads it.
std::string_view FormatName(Format format);

// Imports are read whole into memory: a larger file is refused before reading.
inline constexpr std::size_t kMaxImportBytes = 64u << 20;

// The refusal of a file larger than kMaxImportBytes.
ImportFailure TooLargeToImport();

// Reads a file's bytes in the given format. A .map is read as the load reads
// it (short lines become black entries, numbers that do not read are
// skipped) and gives its 256 entries.
ImportResult ImportPalette(Format format, std::string_view bytes);

} // namespace sfumatrix::formats

#include "positioned_keys.h"

#include <span>
#include <string>

namespace sfumatrix::formats {

// The bytes of a map written in a format. A GIMP gradient is drawn through
// gradientKeys (a valid positioned list); the GIMP files carry `name`; a PNG
// strip is `height` rows high.
std::string ExportedBytes(Format format, const MapTableType& map, std::span<const PositionedKey> gradientKeys,
                          std::string_view name, int height);

} // namespace sfumatrix::formats
