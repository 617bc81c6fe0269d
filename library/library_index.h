#pragma once

// The palette library without a window: the gradients found under a folder, their
// order, the search filter and the favourites (Raccolta di mappe, sfumatrix-map index).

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

// Reads every palette file under `folder` (and its subfolders; each
// folder's entries in byte order of their names, files and folders mixed),
// and hands over the rows of each file as it is read, in that order.
// A palette file is one whose extension a registry row claims (read whole),
// or, failing that, whose first 64 KiB a registry sniffer recognises; other
// files (a README, a photograph) are no palette files and give no row. A
// palette file that cannot be read, is over kMaxImportBytes or is refused
// gives one unreadable row with the reason, named by its file name; so does
// a folder that cannot be listed, and `folder` itself when it does not exist.
// Names starting with "." are skipped; links are followed, but a folder
// already entered (by device and inode) is not entered again, so a link
// back up ends there. `folder` may be a file: IndexFile. Stops between
// files when `cancel` turns true. Measures are taken; keys only when
// `withKeys`.
void IndexFolder(const std::string& folder, bool withKeys,
                 const std::function<void(std::vector<LibraryEntry>)>& rowsOfFile,
                 const std::atomic<bool>* cancel = nullptr);

// The same over one file the user named: read whatever its extension; a
// format that neither content nor extension tells gives an unreadable row.
std::vector<LibraryEntry> IndexFile(const std::string& path, bool withKeys);

enum class SortKey { Name, Lightness, Chroma, Hue, Keys };

// Sorts rows: by the key, reversed on request; rows with equal keys keep
// name order (then path, then index); unreadable rows last; for Hue, grey
// maps last; for Keys, rows without keys are measured first. Name order is
// the name with its case folded (as MatchesFilter folds it), then the name
// as written. Reversing turns only the key around: ties keep ascending
// name order, and unreadable rows (and greys by hue) stay last. Stable.
void SortEntries(std::vector<LibraryEntry>& entries, SortKey key, bool reversed);

// Whether a row matches the text typed in the search field: the name or the
// file's path contains it, ignoring case: ASCII letters and the Latin-1
// capitals À..Þ written in UTF-8 (an accented letter still differs from the
// plain one: "perche" does not find "perché"). Empty text matches every row.
bool MatchesFilter(const LibraryEntry& entry, const std::string& text);

// A favourite is kept by its file's path and the gradient's name.
struct FavouriteKey {
    std::string path;
    std::string name;
    friend bool operator==(const FavouriteKey&, const FavouriteKey&) = default;
};

// The favourite key of a row: its path, and its name with any CR or LF made
// a space, so that the key survives its line.
FavouriteKey FavouriteKeyOf(const LibraryEntry& entry);

// Favourites as one line of text each, "PATH<TAB>NAME", for the settings.
// The path holds no tab, CR or LF (the line is split at its first tab; the
// name may hold tabs); a key that cannot be written so (an empty path, a
// path with a tab or a line end, a name with a line end) gives "".
std::string FavouriteLine(const FavouriteKey& key);
// The key of a line, with one CR at its end dropped; nullopt for a line
// without a tab, with an empty path or with a CR or LF inside.
std::optional<FavouriteKey> FavouriteOfLine(const std::string& line);

std::optional<SortKey> SortKeyNamed(const std::string& name); // "name", "lightness", "chroma", "hue", "keys"

} // namespace sfumatrix::library
