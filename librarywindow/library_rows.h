#pragma once

#include "library_index.h"

#include <QAbstractListModel>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace sfumatrix {

// The rows of the library window: every gradient found, in the order asked
// for, those the search and the favourites filter let through. Rows keep
// their place in the views (selection, current row) across a new order.
class LibraryRows : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        MapRole = Qt::UserRole + 1, // const MapTableType* as a quintptr; 0 when unreadable
        PathRole,
        FormatRole,
        ReadableRole,
        FavouriteRole, // 0: not a favourite; n: favourite number n
        KeysRole,      // the key count once taken, else -1
        FileRole,      // the file as the user finds it: within the folder shown
    };

    using Entry = library::LibraryEntry;
    // Which favourite a row is (1-based), 0 for none.
    using FavouriteNumber = std::function<int(const Entry&)>;

    explicit LibraryRows(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void setFavouriteNumber(FavouriteNumber number);
    // The folder shown: files are named within it.
    void setFolder(const QString& folder) { folder_ = folder; }
    // Adds the rows of one more file, each in its place.
    void addEntries(std::vector<Entry> entries);
    // Replaces every row (a new folder or a new reading of it).
    void replaceEntries(std::vector<Entry> entries);
    void setSort(library::SortKey key, bool reversed);
    void setFilter(const QString& text, bool favouritesOnly);
    // The favourites changed: the stars are drawn again and, when only
    // favourites show, the rows filtered again.
    void favouritesChanged();

    const Entry& entry(int row) const { return all_[shown_[static_cast<std::size_t>(row)]]; }
    int allCount() const { return static_cast<int>(all_.size()); }
    // Whether every readable row has its key count (sorting by keys needs them).
    bool keysTaken() const;

private:
    // Applies `change` to the entries, then orders and filters again,
    // keeping the views' rows on the same entries.
    void rearrange(const std::function<void()>& change = {});
    bool shows(const Entry& entry) const;

    std::vector<Entry> all_;        // in the order asked for
    std::vector<std::size_t> shown_; // places in all_ of the rows shown
    library::SortKey key_ = library::SortKey::Name;
    bool reversed_ = false;
    std::string filter_;
    bool favouritesOnly_ = false;
    FavouriteNumber favouriteNumber_;
    QString folder_;
};

// What a screen reader says of a row, and what the tooltip shows.
QString SpokenRow(const library::LibraryEntry& entry, int favourite, const QString& file);

} // namespace sfumatrix
