#include "favourites.h"

#include "core_message_translation.h"
#include "platform.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace sfumatrix {

// The translation context of this file's texts.
struct FavouritesTexts {
    Q_DECLARE_TR_FUNCTIONS(sfumatrix::FavouritesTexts)
};

namespace {

const QString kFavouritesKey = QStringLiteral("RaccoltaMappe/preferiti");

} // namespace

Favourites::Favourites(Platform& platform) : platform_(platform) { reload(); }

void Favourites::reload()
{
    keys_.clear();
    for (const QString& line : platform_.readStrings(kFavouritesKey))
        if (std::optional<library::FavouriteKey> key = library::FavouriteOfLine(line.toStdString()))
            keys_.push_back(std::move(*key));
}

int Favourites::numberOf(const library::FavouriteKey& key) const
{
    const auto found = std::find(keys_.begin(), keys_.end(), key);
    return found == keys_.end() ? 0 : static_cast<int>(found - keys_.begin()) + 1;
}

void Favourites::toggle(const library::FavouriteKey& key)
{
    const auto found = std::find(keys_.begin(), keys_.end(), key);
    if (found == keys_.end())
        keys_.push_back(key);
    else
        keys_.erase(found);
    QStringList lines;
    for (const library::FavouriteKey& k : keys_)
        lines << QString::fromStdString(library::FavouriteLine(k));
    platform_.writeStrings(kFavouritesKey, lines);
}

FavouriteMap ReadFavourite(Platform& platform, int number)
{
    const Favourites favourites(platform);
    if (number < 1 || number > static_cast<int>(favourites.keys().size()))
        return {{}, FavouritesTexts::tr("Nella raccolta di mappe non c'è un preferito numero %1.").arg(number)};
    const library::FavouriteKey& key = favourites.keys()[static_cast<std::size_t>(number - 1)];
    const QString file = i18n::ShownFileText(key.path);
    for (library::LibraryEntry& entry : library::IndexFile(key.path, false)) {
        if (!entry.readable())
            return {{}, FavouritesTexts::tr("Non è possibile leggere il preferito %1, \"%2\" in %3: %4")
                            .arg(number)
                            .arg(i18n::ShownFileText(key.name), file, i18n::TranslatedCoreMessage(entry.unreadable))};
        if (entry.name == key.name)
            return {std::move(entry), {}};
    }
    return {{}, FavouritesTexts::tr("Il file %1 non contiene più la mappa \"%2\", preferito %3.")
                    .arg(file, i18n::ShownFileText(key.name))
                    .arg(number)};
}

} // namespace sfumatrix
