// Folders read into rows: which files are listed, in which order, and how a
// file that cannot be read shows.

#include "library_index.h"

#include "format_registry.h"
#include "map_file_format.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>

namespace sfumatrix::library {
namespace {

namespace fs = std::filesystem;

class Folder {
public:
    Folder()
    {
        std::random_device random;
        path_ = fs::temp_directory_path() / ("sfumatrix-library-" + std::to_string(random()));
        fs::create_directories(path_);
    }
    ~Folder() { fs::remove_all(path_); }
    std::string write(const std::string& name, const std::string& bytes) const
    {
        const fs::path file = path_ / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file.string();
    }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

MapTableType Constant(MapEntry colour)
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map.at(k) = colour;
    return map;
}

// Two constant gradients, red then green (UGR colours are R + 256 G + 65536 B).
const std::string kTwoGradients = "uno {\ngradient:\n  title=\"Uno\"\n  index=0 color=255\n  index=399 color=255\n}\n"
                                  "due {\ngradient:\n  index=0 color=65280\n  index=399 color=65280\n}\n";
const std::string kPaletteText = "GIMP Palette\nName: Nota\n0 0 0\n255 255 255\n";

struct Listed {
    std::vector<std::vector<LibraryEntry>> files; // as handed over, a vector per file
    std::vector<LibraryEntry> rows() const
    {
        std::vector<LibraryEntry> all;
        for (const auto& file : files)
            all.insert(all.end(), file.begin(), file.end());
        return all;
    }
};

Listed Index(const std::string& folder, bool withKeys = false, const std::atomic<bool>* cancel = nullptr)
{
    Listed listed;
    IndexFolder(folder, withKeys, [&](std::vector<LibraryEntry> rows) { listed.files.push_back(std::move(rows)); },
                cancel);
    return listed;
}

TEST(IndexFolder, ListsPaletteFilesInNameOrderAndSkipsTheRest)
{
    const Folder folder;
    folder.write("rossa.map", MapFileText(Constant({255, 0, 0})));
    folder.write("b/verde.map", MapFileText(Constant({0, 255, 0})));
    folder.write("b/due.ugr", kTwoGradients);
    folder.write("LEGGIMI.txt", "Mappe di prova.\n");                 // no palette: not listed
    folder.write("nota.txt", kPaletteText);                           // a palette by its content
    folder.write("rotta.gpl", "GIMP Palette\n1 2 3\n4 5\n");          // refused
    folder.write(".nascosta.map", MapFileText(Constant({1, 1, 1}))); // hidden
    folder.write(".cartella/dentro.map", MapFileText(Constant({1, 1, 1})));
    fs::create_directory_symlink("..", folder.path() / "b" / "su"); // a loop back up

    const Listed listed = Index(folder.path().string());
    const struct {
        std::string path;
        int index;
        std::string name, format;
        bool readable;
    } expected[] = {
        {folder / "b/due.ugr", 1, "Uno", "ugr", true},  {folder / "b/due.ugr", 2, "due", "ugr", true},
        {folder / "b/verde.map", 1, "verde", "map", true}, {folder / "nota.txt", 1, "Nota", "gpl", true},
        {folder / "rossa.map", 1, "rossa", "map", true},   {folder / "rotta.gpl", 1, "rotta.gpl", "", false},
    };
    const std::vector<LibraryEntry> rows = listed.rows();
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].path, expected[i].path);
        EXPECT_EQ(rows[i].index, expected[i].index);
        EXPECT_EQ(rows[i].name, expected[i].name);
        EXPECT_EQ(rows[i].format, expected[i].format);
        EXPECT_EQ(rows[i].readable(), expected[i].readable);
        EXPECT_FALSE(rows[i].keys);
    }
    // The two gradients of one file come together, in one handing.
    EXPECT_EQ(listed.files.size(), 5u);
    EXPECT_EQ(listed.files.front().size(), 2u);
    EXPECT_EQ(rows[0].map, Constant({255, 0, 0}));
    EXPECT_EQ(rows[1].map, Constant({0, 255, 0}));
    EXPECT_NEAR(rows[2].measures.hue, MeasuresOf(Constant({0, 255, 0})).hue, 1e-12);
    EXPECT_EQ(rows[5].unreadable, formats::ReadAnyFormat("GIMP Palette\n1 2 3\n4 5\n", "x").failure->reason);
}

// A folder like /sys: tiny files of bare numbers are no palettes, however
// much a table's line they look like; a palette's extension, or a whole
// table, makes one.
TEST(IndexFolder, ALineOfNumbersWithoutAPaletteNameIsNotListed)
{
    const Folder folder;
    folder.write("online", "0 0\n");
    folder.write("stat", "1 2 3 4\n");
    folder.write("scala", "0 0/0/0 128 255/0/0\n128 255/0/0 255 255/255/0\n");
    folder.write("zero.cpt", "0 0\n");
    const std::vector<LibraryEntry> rows = Index(folder.path().string()).rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].path, folder / "scala");
    EXPECT_EQ(rows[0].format, "cpt");
    EXPECT_EQ(rows[1].path, folder / "zero.cpt");
    EXPECT_EQ(rows[1].format, "cpt");
    EXPECT_TRUE(rows[1].readable());
}

// An old map with a comment after its first colour is read by its name, not
// taken for a table by that one line.
TEST(IndexFolder, AnOldMapWithACommentIsAMap)
{
    const Folder folder;
    std::string text = "117 122 127 wind.ftl\n";
    for (int k = 2; k <= kMapEntries; ++k)
        text += "1 2 3\n";
    const std::vector<LibraryEntry> rows = Index(folder.write("hls17.map", text)).rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].readable()) << rows[0].unreadable;
    EXPECT_EQ(rows[0].format, "map");
    EXPECT_EQ(rows[0].map(1), (MapEntry{117, 122, 127}));
}

TEST(IndexFolder, FilesThatCannotBeReadGiveARowWithTheReason)
{
    const Folder folder;
    const std::string large = folder / "grande.map";
    std::ofstream(large).close();
    fs::resize_file(large, formats::kMaxImportBytes + 1); // sparse: nothing is written
    const std::string unknown = folder.write("ignoto.xml", "<nulla/>");
    const Listed listed = Index(folder.path().string());
    const std::vector<LibraryEntry> rows = listed.rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].path, large);
    EXPECT_EQ(rows[0].unreadable, formats::TooLargeToImport().reason);
    EXPECT_EQ(rows[1].path, unknown);
    EXPECT_FALSE(rows[1].readable());
    EXPECT_FALSE(rows[1].unreadable.empty());

    const std::vector<LibraryEntry> missing = Index(folder / "assente").rows();
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_FALSE(missing[0].readable());
}

TEST(IndexFolder, KeysAreTakenOnRequestAndAFileStandsForItself)
{
    const Folder folder;
    const std::string file = folder.write("rossa.map", MapFileText(Constant({255, 0, 0})));
    const std::vector<LibraryEntry> rows = Index(file, true).rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].keys, 2);
    // IndexFile reads whatever the extension, by content.
    const std::vector<LibraryEntry> named = IndexFile(folder.write("nota.txt", kPaletteText), false);
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0].name, "Nota");
    EXPECT_FALSE(IndexFile(folder.write("testo.txt", "parole\n"), false)[0].readable());
}

TEST(IndexFolder, StopsBetweenFilesWhenCancelled)
{
    const Folder folder;
    for (const char* name : {"a.map", "b.map", "c.map"})
        folder.write(name, MapFileText(Constant({1, 2, 3})));
    std::atomic<bool> cancel = false;
    int handed = 0;
    IndexFolder(folder.path().string(), false,
                [&](std::vector<LibraryEntry>) {
                    ++handed;
                    cancel = true;
                },
                &cancel);
    EXPECT_EQ(handed, 1);
}

} // namespace
} // namespace sfumatrix::library
