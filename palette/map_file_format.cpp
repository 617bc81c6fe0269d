/*
 * Writes the 256 map entries as .map text, one " R G B" line ending in CR LF per entry, entry 1
 * first.
 */
#include "map_file_format.h"

namespace sfumatrix {

std::string MapFileText(const MapTableType& map)
{
    std::string text;
    text.reserve(kMapEntries * 14);
    for (int entry = 1; entry <= kMapEntries; ++entry) {
        const MapEntry& e = map.at(entry);
        text += ' ' + std::to_string(e.R) + ' ' + std::to_string(e.G) + ' ' + std::to_string(e.B)
            + "\r\n";
    }
    return text;
}

} // namespace sfumatrix
