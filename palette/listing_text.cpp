/*
 * Builds the text lines List1 shows: the key list, with hex code, RGB values and entry in a
 * positioned list, and the map listings for a generation or a load. Each listing begins with an
 * empty line, its title, the path line for a load only, and another empty line.
 */
#include "listing_text.h"

#include <cstdint>

namespace sfumatrix {

namespace {

// A component as hexadecimal: "00" for 0, otherwise its digits. Negative
// words print as their 16-bit pattern, as a hex conversion of a word does.
std::string HexPiece(std::int16_t component)
{
    if (component == 0)
        return "00";
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // The cast to an unsigned word makes a negative component print its 16-bit pattern: -1 gives
    // FFFF.
    auto value = static_cast<std::uint16_t>(component);
    std::string digits;
    while (value != 0) {
        // Digits are prepended lowest first, so 255 gives "FF" and 16 gives "10"; there is no
        // padding, so 5 gives "5" and codes vary in length.
        digits.insert(digits.begin(), kDigits[value & 0xF]);
        value >>= 4;
    }
    return digits;
}

void AppendMapLines(std::vector<std::string>& lines, const MapTableType& map)
{
    for (int entry = 1; entry <= kMapEntries; ++entry)
        lines.push_back(MapListingLine(entry, map.at(entry)));
}

} // namespace

std::string KeyColorHexCode(const KeyColor& key)
{
    // R=255 G=128 B=0 gives "00" + "80" + "FF" = "0080FF".
    return HexPiece(key.B) + HexPiece(key.G) + HexPiece(key.R);
}

std::string KeyListLine(int number, const KeyColor& key)
{
    return std::to_string(number) + ".Colore: " + KeyColorHexCode(key) + " - Rosso="
        + std::to_string(key.R) + " Verde=" + std::to_string(key.G) + " Blu=" + std::to_string(key.B);
}

std::vector<std::string> KeyListLines(const PaletteState& state)
{
    // KeyColors and KeyPositions are read by key number, 1..keyCount.
    std::vector<std::string> lines{"", std::string(kKeyListTitle), ""};
    for (int i = 1; i <= state.keyCount(); ++i) {
        lines.push_back(KeyListLine(i, state.KeyColors.at(i)));
        if (state.positioned())
            lines.back() += " - Voce=" + std::to_string(state.KeyPositions.at(i));
    }
    return lines;
}

std::string MapListingLine(int entry, const MapEntry& value)
{
    // 7 gives "7.  ", 42 gives "42. ", 200 gives "200.".
    const char* separator = entry < 10 ? ".  " : entry < 100 ? ". " : ".";
    return std::to_string(entry) + separator + std::to_string(value.R) + ' '
        + std::to_string(value.G) + ' ' + std::to_string(value.B);
}

std::vector<std::string> GeneratedMapListing(const MapTableType& map)
{
    std::vector<std::string> lines{"", std::string(kGeneratedMapTitle), ""};
    AppendMapLines(lines, map);
    return lines;
}

std::vector<std::string> LoadedMapListing(const MapTableType& map, std::string_view path)
{
    // The path is preceded by one space, like the titles.
    std::string pathLine(1, ' ');
    pathLine += path;
    std::vector<std::string> lines{"", std::string(kLoadedMapTitle), pathLine, ""};
    AppendMapLines(lines, map);
    return lines;
}

} // namespace sfumatrix
