#pragma once

#include "palette_measures.h"
#include "palette_state.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sfumatrix::library {

// One row of the library: a gradient of a file, or a file that cannot be read.
struct LibraryEntry {
    std::string path;      // the file, as found
    int index = 1;         // which gradient of the file, from 1
    std::string name;      // the gradient's name
    std::string format;    // the registry row's id ("map", "ugr", ...); empty when unreadable
    MapTableType map;
    PaletteMeasures measures;
    std::optional<int> keys;   // KeysWithinTwo, once taken
    std::string unreadable;    // the Italian reason a file cannot be read; empty for a readable row
    bool readable() const { return unreadable.empty(); }
};

// Reads every file under `folder` (and its subfolders, in name order), in
// any format the registry reads, and hands over the rows of each file as it
// is read. Files that no format reads give one unreadable row with the
// reason; hidden files and folders are skipped. Stops early when `cancel`
// turns true. Measures are taken; keys only when `withKeys`.
void IndexFolder(const std::string& folder, bool withKeys,
                 const std::function<void(std::vector<LibraryEntry>)>& rowsOfFile,
                 const std::atomic<bool>* cancel = nullptr);

// The same over one file.
std::vector<LibraryEntry> IndexFile(const std::string& path, bool withKeys);

enum class SortKey { Name, Lightness, Chroma, Hue, Keys };

// Sorts rows: by the key, reversed on request; rows with equal keys keep
// name order (then path, then index); unreadable rows last; for Hue, grey
// maps last; for Keys, rows without keys are measured first.
void SortEntries(std::vector<LibraryEntry>& entries, SortKey key, bool reversed);

// Whether a row matches the text typed in the search field: the name or the
// file's path contains it, ignoring case (ASCII and UTF-8 Latin letters).
bool MatchesFilter(const LibraryEntry& entry, const std::string& text);

// A favourite is kept by its file's path and the gradient's name.
struct FavouriteKey {
    std::string path;
    std::string name;
    friend bool operator==(const FavouriteKey&, const FavouriteKey&) = default;
};

// Favourites as one line of text each, "PATH<TAB>NAME", for the settings.
std::string FavouriteLine(const FavouriteKey& key);
std::optional<FavouriteKey> FavouriteOfLine(const std::string& line);

std::optional<SortKey> SortKeyNamed(const std::string& name); // "name", "lightness", "chroma", "hue", "keys"

} // namespace sfumatrix::library
