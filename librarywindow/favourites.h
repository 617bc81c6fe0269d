#pragma once

#include "library_index.h"

#include <QString>

#include <optional>
#include <vector>

namespace sfumatrix {

class Platform;

// The favourite maps of the library, in the order they were starred, kept in
// the settings by file and gradient name. The first nine answer Ctrl+1..9
// in the main window.
class Favourites {
public:
    explicit Favourites(Platform& platform);

    const std::vector<library::FavouriteKey>& keys() const { return keys_; }
    // 1 for the first starred, 0 when not a favourite.
    int numberOf(const library::FavouriteKey& key) const;
    // Stars or unstars, and keeps the list in the settings.
    void toggle(const library::FavouriteKey& key);
    // Reads the settings again (another window changed them).
    void reload();

private:
    Platform& platform_;
    std::vector<library::FavouriteKey> keys_;
};

// Favourite number `number`, read from its file; the Italian reason when
// there is no such favourite or its file no longer holds it.
struct FavouriteMap {
    library::LibraryEntry entry;
    QString refusal; // empty when the map was read
};
FavouriteMap ReadFavourite(Platform& platform, int number);

} // namespace sfumatrix
