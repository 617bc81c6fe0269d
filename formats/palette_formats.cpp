/*
 * Maps extensions and names to the four formats and dispatches import and export by format. Import
 * refuses oversized bytes first, then hands them to the format's reader. A .map is wrapped here
 * into an ImportedPalette of kind Map; the other readers' results are returned as they come.
 * Export picks the writer for the format, and only the GIMP gradient writer uses the keys.
 */
#include "palette_formats.h"

#include "gimp_gradient.h"
#include "gimp_palette.h"
#include "map_reader.h"
#include "png_strip.h"

#include <algorithm>
#include <string>

namespace sfumatrix::formats {

namespace {

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    // Only ASCII A to Z are lowered, by adding 32, so every other byte, UTF-8 included, passes
    // unchanged whatever the locale.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return lowered;
}

ImportResult ImportMap(std::string_view bytes)
{
    MapReadResult read = ReadMapText(bytes);
    if (read.failure)
        return ImportResult::Refusal(read.failure->lineNumber, read.failure->reason());
    ImportedPalette palette;
    palette.kind = ImportedPalette::Kind::Map;
    palette.map = read.map;
    return ImportResult::Success(std::move(palette));
}

} // namespace

std::optional<Format> FormatNamed(std::string_view name)
{
    // Candidates are compared with FormatName, so the names read and the names written come from
    // the same switch.
    for (Format format : {Format::Map, Format::Gpl, Format::Ggr, Format::Png})
        if (Lowered(name) == FormatName(format))
            return format;
    return std::nullopt;
}

std::optional<Format> FormatOfPath(std::string_view path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::string_view fileName = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = fileName.find_last_of('.');
    // No dot, or a dot only at the start of the file name, means no extension: "dir/.map" gives
    // nullopt, "dir/a.MAP" gives Map.
    if (dot == std::string_view::npos || dot == 0)
        return std::nullopt;
    return FormatNamed(fileName.substr(dot + 1));
}

std::string_view FormatName(Format format)
{
    switch (format) {
    case Format::Map:
        return "map";
    case Format::Gpl:
        return "gpl";
    case Format::Ggr:
        return "ggr";
    case Format::Png:
        return "png";
    }
    return {};
}

ImportFailure TooLargeToImport()
{
    // kMaxImportBytes >> 20 gives the limit in mebibytes, 64 for 64u << 20.
    return ImportFailure{0, "Il file è troppo grande: si importano file fino a "
                                + std::to_string(kMaxImportBytes >> 20) + " MB."};
}

ImportResult ImportPalette(Format format, std::string_view bytes)
{
    // The size check comes before any reader, so no parser sees more than kMaxImportBytes.
    if (bytes.size() > kMaxImportBytes) {
        ImportResult result;
        result.failure = TooLargeToImport();
        return result;
    }
    switch (format) {
    case Format::Map:
        return ImportMap(bytes);
    case Format::Gpl:
        return ReadGimpPalette(bytes);
    case Format::Ggr:
        return ReadGimpGradient(bytes);
    case Format::Png:
        return ReadPngStrip(bytes);
    }
    // Reached only for a value outside the four enumerators, each of which returns above.
    return ImportResult::Refusal(0, "Formato sconosciuto.");
}

} // namespace sfumatrix::formats

#include "gimp_gradient_writer.h"
#include "gimp_palette.h"
#include "map_file_format.h"
#include "png_strip.h"

namespace sfumatrix::formats {

std::string ExportedBytes(Format format, const MapTableType& map, std::span<const PositionedKey> gradientKeys,
                          std::string_view name, int height)
{
    switch (format) {
    case Format::Map:
        return MapFileText(map);
    case Format::Png:
        return PngStrip(map, height);
    case Format::Gpl:
        return GimpPaletteText(map, name);
    case Format::Ggr:
        return GimpGradientText(gradientKeys, name);
    }
    return {};
}

} // namespace sfumatrix::formats
