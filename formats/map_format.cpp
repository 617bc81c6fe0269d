/*
 * Presents Sfumatrix's own .map files as one format among the others. ReadMapFormat turns the map
 * reader's result or refusal into a single unnamed gradient. ReadsAsWholeMap reports whether
 * nothing was skipped, and MapFormatText hands the map to MapFileText.
 */
#include "map_format.h"

#include "map_file_format.h"
#include "map_reader.h"

namespace sfumatrix::formats {

GradientsResult ReadMapFormat(std::string_view bytes)
{
    const MapReadResult read = ReadMapText(bytes);
    if (read.failure)
        return GradientsResult::Refusal(read.failure->lineNumber, read.failure->reason());
    GradientsResult result;
    result.gradients.push_back(NamedGradient{{}, read.map, 0, {}});
    return result;
}

bool ReadsAsWholeMap(std::string_view bytes)
{
    bool skipped = false;
    // Any line notice from the reader marks the text as not read whole.
    const MapReadResult read = ReadMapText(bytes, {}, [&skipped](const MapLineNotice&) { skipped = true; });
    return !read.failure && !skipped && read.usableLines > 0;
}

std::string MapFormatText(const MapTableType& map, std::span<const PositionedKey>, std::string_view)
{
    return MapFileText(map);
}

} // namespace sfumatrix::formats
