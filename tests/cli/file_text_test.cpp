// What a file says reaches the terminal escaped: a gradient's name, a file's
// name found in a folder, bytes quoted in a refusal; the files written keep
// the bytes as they are. And a refusal's place and its sentence name one line.

#include "tool_runner.h"

#include "map_file_format.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace sfumatrix::test {
namespace {

using namespace std::string_literals;

MapTableType Red()
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map.at(k) = {255, 0, 0};
    return map;
}

// An escape that clears the screen, a line end and a byte that is not UTF-8.
const std::string kHostile = "m\x1B[2J\n\xE0";
const std::string kHostileShown = "m\\x1B[2J\\x0A\\xE0";

TEST(FileText, NamesAreListedEscaped)
{
    const ScratchFolder folder;
    const std::string map = folder.write(kHostile + ".map", MapFileText(Red()));
    const ToolRun listed = RunTool({"gradients", map});
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_EQ(listed.out, "1\t" + kHostileShown + "\n");

    // The path and the name, as index finds them in the folder.
    const ToolRun index = RunTool({"index", folder.path().string()});
    EXPECT_EQ(index.status, 0) << index.err;
    EXPECT_EQ(index.out, folder.path().string() + "/" + kHostileShown + ".map\t1\t" + kHostileShown
                             + "\t0.6280\t0.2577\t29.2339\t-\n");

    // A name inside the file: shown escaped, written as it is.
    const std::string named = "n\x1B[1m\x07\xE0\x80";
    const std::string ugr
        = folder.write("nome.ugr", named + " {\ngradient:\n  index=0 color=255\n  index=399 color=255\n}\n");
    EXPECT_EQ(RunTool({"gradients", ugr}).out, "1\tn\\x1B[1m\\x07\\xE0\\x80\n");
    const std::filesystem::path out = folder.path() / "uscita";
    std::filesystem::create_directory(out);
    const ToolRun written = RunTool({"convert", "--all", "--to", "gpl", ugr, "-o", out.string()});
    EXPECT_EQ(written.status, 0) << written.err;
    const std::vector<std::string> files = FolderEntries(out);
    ASSERT_EQ(files.size(), 1u);
    const std::string bytes = ReadFile(out / files.front());
    EXPECT_EQ(bytes.rfind("GIMP Palette\nName: " + named + "\n", 0), 0u) << bytes;
}

// "La riga 3: il colore "\xE0\x00jc"": a NUL cut the message, and the English
// catalogue then found no sentence for it.
TEST(FileText, QuotedBytesShowEscapedWholeInBothLanguages)
{
    const ScratchFolder folder;
    const std::string cpt
        = folder.write("nul.cpt", "# COLOR_MODEL = RGB\n0 0/0/0 1 255/255/255\n1 \xE0\0jc 2 0/0/0\n"s);
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"gradients", cpt}, "La riga 3: il colore \"\\xE0\\x00jc\" non è un colore conosciuto."},
        {{"--lang", "en", "gradients", cpt}, "Line 3: the colour \"\\xE0\\x00jc\" is not a known colour."},
    };
    for (const auto& [args, message] : cases) {
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "sfumatrix-map: " + cpt + ":3: " + message + "\n");
    }
}

// The place in front ("FILE:N:") is the line the sentence names, also when
// the fault shows only further on: a position whose colour never comes, an
// index followed by another index.
TEST(FileText, ThePlaceAndTheSentenceNameOneLine)
{
    const ScratchFolder folder;
    const std::pair<std::string, std::string> cases[] = {
        {folder.write("posizione.gradient", "0 ff0000\n5000 00ff00\n9000\n# fine\n\n"),
         ":3: La riga 3 dà una posizione del gradiente senza il suo colore."},
        {folder.write("indici.ugr", "g {\ngradient:\n  index=0 color=255\n  index=100\n  index=200 color=0\n}\n"),
         ":4: La riga 4 dà un index senza il suo color."},
    };
    for (const auto& [file, message] : cases) {
        const ToolRun run = RunTool({"gradients", file});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "sfumatrix-map: " + file + message + "\n");
    }
}

} // namespace
} // namespace sfumatrix::test
