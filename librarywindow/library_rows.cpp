#include "library_rows.h"

#include "core_message_translation.h"

#include <QCoreApplication>
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QPalette>

#include <map>
#include <utility>

namespace sfumatrix {

namespace {

using Identity = std::pair<std::string, int>; // path and gradient of a row

Identity IdentityOf(const library::LibraryEntry& entry) { return {entry.path, entry.index}; }

// The file as the user finds it, within the folder shown, from the bytes of
// its path (a QString has already lost what is not UTF-8).
std::string FileInFolder(const std::string& path, const QString& folder)
{
    if (folder.isEmpty())
        return path.substr(path.find_last_of('/') + 1);
    const std::string base = folder.toStdString() + '/';
    if (path.starts_with(base))
        return path.substr(base.size());
    return QDir(folder).relativeFilePath(QString::fromStdString(path)).toStdString();
}

} // namespace

QString SpokenRow(const library::LibraryEntry& entry, int favourite, const QString& file)
{
    QString text = i18n::ShownFileText(entry.name);
    if (favourite > 0)
        text += QCoreApplication::translate("sfumatrix::LibraryRows", ", preferito %1").arg(favourite);
    if (!entry.readable())
        return text + QCoreApplication::translate("sfumatrix::LibraryRows", ", file %1, illeggibile: %2")
                          .arg(file, i18n::TranslatedCoreMessage(entry.unreadable));
    text += QCoreApplication::translate("sfumatrix::LibraryRows", ", file %1, formato %2")
                .arg(file, i18n::TranslatedCoreMessage(entry.format));
    if (entry.keys)
        text += QCoreApplication::translate("sfumatrix::LibraryRows", ", %1 colori chiave").arg(*entry.keys);
    return text;
}

LibraryRows::LibraryRows(QObject* parent) : QAbstractListModel(parent) {}

int LibraryRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant LibraryRows::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Entry& row = entry(index.row());
    const int favourite = favouriteNumber_ ? favouriteNumber_(row) : 0;
    const QString path = QString::fromStdString(row.path);
    // The file's name as shown; PathRole keeps the real one for opening it.
    const QString file = i18n::ShownFileText(FileInFolder(row.path, folder_));
    switch (role) {
    case Qt::DisplayRole: return i18n::ShownFileText(row.name);
    case Qt::AccessibleTextRole: return SpokenRow(row, favourite, file);
    case Qt::ToolTipRole:
        return row.readable() ? i18n::ShownFileText(row.path) : i18n::TranslatedCoreMessage(row.unreadable);
    case Qt::ForegroundRole:
        if (!row.readable())
            return QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text);
        return {};
    case MapRole: return row.readable() ? QVariant::fromValue(reinterpret_cast<quintptr>(&row.map)) : QVariant();
    case PathRole: return path;
    case FileRole: return file;
    case FormatRole: return i18n::TranslatedCoreMessage(row.format);
    case ReadableRole: return row.readable();
    case FavouriteRole: return favourite;
    case KeysRole: return row.keys ? *row.keys : -1;
    default: return {};
    }
}

void LibraryRows::setFavouriteNumber(FavouriteNumber number) { favouriteNumber_ = std::move(number); }

void LibraryRows::addEntries(std::vector<Entry> entries)
{
    if (entries.empty())
        return;
    rearrange([&] {
        for (Entry& e : entries)
            all_.push_back(std::move(e));
    });
}

void LibraryRows::replaceEntries(std::vector<Entry> entries)
{
    rearrange([&] { all_ = std::move(entries); });
}

void LibraryRows::setSort(library::SortKey key, bool reversed)
{
    key_ = key;
    reversed_ = reversed;
    rearrange();
}

void LibraryRows::setFilter(const QString& text, bool favouritesOnly)
{
    filter_ = text.toStdString();
    favouritesOnly_ = favouritesOnly;
    rearrange();
}

void LibraryRows::favouritesChanged()
{
    if (favouritesOnly_)
        rearrange();
    else if (!shown_.empty())
        emit dataChanged(index(0), index(rowCount() - 1));
}

bool LibraryRows::keysTaken() const
{
    for (const Entry& e : all_)
        if (e.readable() && !e.keys)
            return false;
    return true;
}

bool LibraryRows::shows(const Entry& entry) const
{
    if (favouritesOnly_ && (!favouriteNumber_ || favouriteNumber_(entry) == 0))
        return false;
    return filter_.empty() || library::MatchesFilter(entry, filter_);
}

void LibraryRows::rearrange(const std::function<void()>& change)
{
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    std::vector<std::optional<Identity>> held;
    held.reserve(static_cast<std::size_t>(before.size()));
    for (const QModelIndex& i : before)
        held.push_back(i.row() < rowCount() ? std::optional(IdentityOf(entry(i.row()))) : std::nullopt);

    if (change)
        change();
    // Sorting by keys waits for the keys: taking them here would block the window.
    const library::SortKey key = key_ == library::SortKey::Keys && !keysTaken() ? library::SortKey::Name : key_;
    library::SortEntries(all_, key, reversed_);
    shown_.clear();
    std::map<Identity, int> rowOf;
    for (std::size_t place = 0; place < all_.size(); ++place) {
        if (!shows(all_[place]))
            continue;
        rowOf.emplace(IdentityOf(all_[place]), static_cast<int>(shown_.size()));
        shown_.push_back(place);
    }

    QModelIndexList after;
    after.reserve(before.size());
    for (const std::optional<Identity>& id : held) {
        const auto found = id ? rowOf.find(*id) : rowOf.end();
        after.push_back(found == rowOf.end() ? QModelIndex() : index(found->second));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

} // namespace sfumatrix
