// Sorting, filtering and favourite lines over rows made by hand.

#include "library_index.h"
#include "text_folding.h"

#include <gtest/gtest.h>

namespace sfumatrix::library {
namespace {

LibraryEntry Row(std::string name, double lightness, double chroma, double hue, bool grey = false,
                 std::string path = "/m/x.map", int index = 1)
{
    LibraryEntry row;
    row.path = std::move(path);
    row.index = index;
    row.name = std::move(name);
    row.measures = {lightness, chroma, hue, grey};
    return row;
}

LibraryEntry Unreadable(std::string name)
{
    LibraryEntry row;
    row.path = "/m/" + name;
    row.name = std::move(name);
    row.unreadable = "Il file non si legge.";
    return row;
}

std::vector<std::string> NamesSorted(std::vector<LibraryEntry> rows, SortKey key, bool reversed)
{
    SortEntries(rows, key, reversed);
    std::vector<std::string> names;
    for (const LibraryEntry& row : rows) {
        std::string& name = names.emplace_back(row.name);
        if (row.index > 1)
            name.append("#").append(std::to_string(row.index));
    }
    return names;
}

// Rows met in walk order; "Bruma" and "ambra" tie on lightness with "cielo",
// "Erba" is grey, "rotto" unreadable.
std::vector<LibraryEntry> Rows()
{
    return {
        Unreadable("rotto"),
        Row("cielo", 0.5, 0.10, 250),
        Row("Erba", 0.7, 0.01, 0, true),
        Row("Bruma", 0.5, 0.05, 200),
        Row("ambra", 0.5, 0.12, 70),
        Row("duna", 0.3, 0.12, 60),
    };
}

TEST(SortEntries, EachKeyWithTiesInNameOrderAndUnreadableLast)
{
    const struct {
        SortKey key;
        bool reversed;
        std::vector<std::string> order;
    } cases[] = {
        {SortKey::Name, false, {"ambra", "Bruma", "cielo", "duna", "Erba", "rotto"}},
        {SortKey::Name, true, {"Erba", "duna", "cielo", "Bruma", "ambra", "rotto"}},
        {SortKey::Lightness, false, {"duna", "ambra", "Bruma", "cielo", "Erba", "rotto"}},
        {SortKey::Lightness, true, {"Erba", "ambra", "Bruma", "cielo", "duna", "rotto"}},
        {SortKey::Chroma, false, {"Erba", "Bruma", "cielo", "ambra", "duna", "rotto"}},
        {SortKey::Chroma, true, {"ambra", "duna", "cielo", "Bruma", "Erba", "rotto"}},
        // Greys after every hue, either way round.
        {SortKey::Hue, false, {"duna", "ambra", "Bruma", "cielo", "Erba", "rotto"}},
        {SortKey::Hue, true, {"cielo", "Bruma", "ambra", "duna", "Erba", "rotto"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.key) << (c.reversed ? " reversed" : ""));
        EXPECT_EQ(NamesSorted(Rows(), c.key, c.reversed), c.order);
    }
}

TEST(SortEntries, EqualNamesFallBackOnPathThenIndex)
{
    const std::vector<LibraryEntry> rows = {
        Row("uno", 0.5, 0.1, 10, false, "/b.ugr", 2), Row("uno", 0.5, 0.1, 10, false, "/b.ugr", 1),
        Row("Uno", 0.5, 0.1, 10, false, "/a.ugr", 1), Row("uno", 0.5, 0.1, 10, false, "/a.ugr", 3)};
    const std::vector<std::string> expected = {"Uno", "uno#3", "uno", "uno#2"};
    EXPECT_EQ(NamesSorted(rows, SortKey::Lightness, false), expected);
    EXPECT_EQ(NamesSorted(rows, SortKey::Lightness, true), expected);
}

MapTableType Peaked(int peak)
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map.at(k) = {static_cast<std::int16_t>(k <= peak ? k : 2 * peak - k), 0, 0}; // peak >= 128: never below 0
    return map;
}

TEST(SortEntries, KeysAreMeasuredWhereMissing)
{
    std::vector<LibraryEntry> rows = {Row("tre", 0, 0, 0), Row("due", 0, 0, 0), Row("quattro", 0, 0, 0),
                                      Unreadable("rotto")};
    rows[0].map = Peaked(150);     // rises, falls: 3 keys
    rows[1].map = Peaked(256);     // rises all the way: 2
    rows[2].keys = 4;              // already taken: kept
    SortEntries(rows, SortKey::Keys, false);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].name, "due");
    EXPECT_EQ(rows[0].keys, 2);
    EXPECT_EQ(rows[1].name, "tre");
    EXPECT_EQ(rows[1].keys, 3);
    EXPECT_EQ(rows[2].name, "quattro");
    EXPECT_EQ(rows[3].name, "rotto");
    EXPECT_FALSE(rows[3].keys);
}

TEST(MatchesFilter, CaseFoldedOnNameAndPath)
{
    LibraryEntry row = Row("Ècru Fuoco", 0, 0, 0, false, "/home/Anna/Tavolozze/Città.map");
    const struct {
        const char* text;
        bool matches;
    } cases[] = {
        {"", true},          {"fuoco", true},        {"FUOCO", true},   {"ècru", true}, {"ÈCRU", true},
        {"tavolozze/", true}, {"CITTÀ", true},        {"città.map", true}, {"ecru", false}, {"fuochi", false},
        {"anna/x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MatchesFilter(row, c.text), c.matches);
    }
}

TEST(FoldedCase, AsciiAndLatinCapitalsOnly)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Fuoco ABC xyz", "fuoco abc xyz"},
        {"ÀÉÎÕÜÞ", "àéîõüþ"},
        {"× ß ÿ Œ", "× ß ÿ Œ"},             // no capital of Latin-1, or none in it
        {"\xC3" "CRU", "\xC3" "cru"},       // a stray lead byte takes nothing with it
        {"\xC3", "\xC3"},
    };
    for (const auto& [text, folded] : cases)
        EXPECT_EQ(FoldedCase(text), folded) << text;
}

TEST(Favourites, LinesRoundTripAndBadLinesAreRefused)
{
    const FavouriteKey keys[] = {{"/home/a/fuoco.map", "fuoco"},
                                 {"/a b/c.ugr", "nome\tcon tabulazione"},
                                 {"/x.ugr", ""}};
    for (const FavouriteKey& key : keys) {
        const std::string line = FavouriteLine(key);
        EXPECT_EQ(FavouriteOfLine(line), key) << line;
        EXPECT_EQ(FavouriteOfLine(line + "\r"), key);
    }
    EXPECT_EQ(FavouriteLine({"/a\tb.map", "n"}), "");
    EXPECT_EQ(FavouriteLine({"/a\nb.map", "n"}), "");
    EXPECT_EQ(FavouriteLine({"", "n"}), "");
    for (const char* line : {"", "/senza/tabulazione.map", "\tsenza percorso", "/a.map\tdue\nrighe", "/a\r.map\tx"})
        EXPECT_EQ(FavouriteOfLine(line), std::nullopt) << line;

    LibraryEntry row = Row("due\r\nrighe", 0, 0, 0, false, "/m.ugr");
    const FavouriteKey key = FavouriteKeyOf(row);
    EXPECT_EQ(key.name, "due  righe");
    EXPECT_EQ(FavouriteOfLine(FavouriteLine(key)), key);
}

TEST(SortKeyNamed, TheToolsNames)
{
    EXPECT_EQ(SortKeyNamed("name"), SortKey::Name);
    EXPECT_EQ(SortKeyNamed("lightness"), SortKey::Lightness);
    EXPECT_EQ(SortKeyNamed("chroma"), SortKey::Chroma);
    EXPECT_EQ(SortKeyNamed("hue"), SortKey::Hue);
    EXPECT_EQ(SortKeyNamed("keys"), SortKey::Keys);
    EXPECT_EQ(SortKeyNamed("Name"), std::nullopt);
    EXPECT_EQ(SortKeyNamed(""), std::nullopt);
}

} // namespace
} // namespace sfumatrix::library
