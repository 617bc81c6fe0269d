// Favourites (library_index.h): the key of a row, and its line in the settings.

#include "library_index.h"

#include <algorithm>
#include <string_view>

namespace sfumatrix::library {

namespace {

bool BreaksLine(char c) { return c == '\n' || c == '\r'; }

} // namespace

FavouriteKey FavouriteKeyOf(const LibraryEntry& entry)
{
    FavouriteKey key{entry.path, entry.name};
    for (char& c : key.name)
        if (BreaksLine(c))
            c = ' ';
    return key;
}

std::string FavouriteLine(const FavouriteKey& key)
{
    if (key.path.empty() || key.path.find_first_of("\t\n\r") != std::string::npos
        || std::any_of(key.name.begin(), key.name.end(), BreaksLine))
        return {};
    return key.path + '\t' + key.name;
}

std::optional<FavouriteKey> FavouriteOfLine(const std::string& line)
{
    std::string_view text = line;
    if (text.ends_with('\r'))
        text.remove_suffix(1);
    const std::size_t tab = text.find('\t');
    if (tab == std::string_view::npos || tab == 0 || std::any_of(text.begin(), text.end(), BreaksLine))
        return std::nullopt;
    return FavouriteKey{std::string(text.substr(0, tab)), std::string(text.substr(tab + 1))};
}

} // namespace sfumatrix::library
