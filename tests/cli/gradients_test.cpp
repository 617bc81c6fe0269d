// The gradients of a file through the batch tool: listing them, picking one,
// writing every one into a folder, and reading by content before extension.

#include "tool_runner.h"

#include "format_registry.h"
#include "map_file_format.h"
#include "map_generation.h"
#include "safe_file_name.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace sfumatrix::test {
namespace {

namespace fs = std::filesystem;

// Runs the gradients and convert commands on small palette, gradient and map files in a scratch
// folder, checking listings, picks by --index and --name, writing every gradient with --all, and
// detection by content before extension. kTwoColours is a named two-colour palette;
// kUnnamedGradient is a one-segment gradient with no name, so its listed name comes from the file
// name or, on standard input, a fixed default. TwoColourMap is the map expected whenever
// kTwoColours is converted. cli::SafeFileStem and cli::NameTaker are checked directly, and --help
// must list every format of the registry.
const std::string kTwoColours = "GIMP Palette\nName: Due\n0 0 0\n255 128 0\n";
const std::string kUnnamedGradient = "GIMP Gradient\n1\n0 0.5 1 0 0 0 1 1 1 1 1 0 0\n";

std::string TwoColourMap()
{
    // A palette converts to the map generated from its colours, in order, as keys.
    return MapFileText(GenerateMap(std::vector<KeyColor>{{0, 0, 0, 0}, {255, 128, 0, 0}}).map);
}

TEST(Gradients, ListsNumberAndNameOfEachGradient)
{
    const ScratchFolder folder;
    // Each listing is "number, tab, name"; a tab inside a name is shown as \x09, so the line keeps
    // exactly one tab.
    const struct {
        std::string file;
        std::string bytes;
        std::string listed;
    } cases[] = {
        {"due.gpl", kTwoColours, "1\tDue\n"},
        {"tramonto.ggr", kUnnamedGradient, "1\ttramonto\n"},
        {"nascosta.txt", kTwoColours, "1\tDue\n"}, // by content
        {"grigia.map", " 9 9 9\n", "1\tgrigia\n"},
        {"a capo.gpl", "GIMP Palette\nName: uno\tdue\n0 0 0\n1 1 1\n", "1\tuno\\x09due\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const ToolRun run = RunTool({"gradients", folder.write(c.file, c.bytes)});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, c.listed);
    }
    // Standard input has no file name to fall back on, so the unnamed gradient gets the default
    // name.
    const ToolRun fromInput = RunTool({"gradients", "-"}, kUnnamedGradient);
    EXPECT_EQ(fromInput.out, "1\tSenza nome\n");
}

TEST(Gradients, ARefusedOrUnknownFileIsNamedAndExitsOne)
{
    const ScratchFolder folder;
    const std::string base = folder.path().string() + "/";
    const std::pair<std::string, std::string> cases[][1] = {
        {{folder.write("rotta.gpl", "GIMP Palette\n1 2 3\n4 5\n"), base + "rotta.gpl:3: "}},
        {{folder.write("ignota.txt", "1 2 3\n"), base + "ignota.txt: Il formato del file non si riconosce"}},
        {{base + "assente.gpl", base + "assente.gpl: "}},
    };
    for (const auto& [c] : cases) {
        const ToolRun run = RunTool({"gradients", c.first});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        ASSERT_EQ(run.errLines().size(), 1u) << run.err;
        // rfind(..., 0) == 0 checks that the single message line starts with the expected text.
        EXPECT_EQ(run.err.rfind("sfumatrix-map: " + c.second, 0), 0u) << run.err;
    }
}

// A wrong extension still reads: the content names the format.
TEST(Gradients, ContentDecidesBeforeTheExtension)
{
    const ScratchFolder folder;
    // The same palette under names that suggest a map, a picture or nothing: the palette header
    // decides.
    for (const char* name : {"tavolozza.map", "tavolozza.png", "tavolozza"}) {
        SCOPED_TRACE(name);
        folder.write(name, kTwoColours);
        const ToolRun run = RunTool({"convert", (folder.path() / name).string(), "-o", "-", "--to", "map"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, TwoColourMap());
    }
    // No mark and no extension that tells: --from does.
    const std::string plain = folder.write("mappa.txt", TwoColourMap());
    // Map text has no header and .txt doesn't name the format, so without --from the run exits 1.
    EXPECT_EQ(RunTool({"convert", plain, "-o", "-", "--to", "map"}).status, 1);
    EXPECT_EQ(RunTool({"convert", "--from", "map", plain, "-o", "-", "--to", "map"}).out, TwoColourMap());
}

TEST(Gradients, IndexAndNamePickAGradient)
{
    const ScratchFolder folder;
    const std::string input = folder.write("due.gpl", kTwoColours);
    const std::string output = (folder.path() / "scelta.map").string();
    // No pick takes the only gradient; --index counts from 1.
    for (const std::vector<std::string>& pick :
         {std::vector<std::string>{}, {"--index", "1"}, {"--name", "Due"}}) {
        std::vector<std::string> args = {"convert", input, "-o", output};
        args.insert(args.end(), pick.begin(), pick.end());
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(ReadFile(output), TwoColourMap());
        // Removing the output before the next pick makes each ReadFile show what that run wrote.
        fs::remove(output);
    }
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"--index", "2"}, "il file contiene 1 gradiente, non c'è il numero 2."},
        {{"--name", "Tre"}, "il file non contiene un gradiente di nome \"Tre\"."},
    };
    for (const auto& [pick, reason] : refused) {
        std::vector<std::string> args = {"convert", input, "-o", output};
        args.insert(args.end(), pick.begin(), pick.end());
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "sfumatrix-map: " + input + ": " + reason + "\n");
        // A refused pick writes nothing, not even an empty file.
        EXPECT_FALSE(fs::exists(output));
    }
}

TEST(Gradients, AllWritesEachGradientNeverOverwriting)
{
    const ScratchFolder folder;
    const std::string input = folder.write("due.gpl", kTwoColours);
    const fs::path out = folder.path() / "uscita";
    fs::create_directory(out);
    // An existing Due.map with other content must never be overwritten.
    std::ofstream(out / "Due.map") << "mio\n";
    // Both runs find Due.map taken; the first writes Due (2).map and the second Due (3).map, so
    // numbering goes past names already used.
    for (int run = 0; run < 2; ++run) {
        const ToolRun done = RunTool({"convert", "--all", input, "-o", out.string() + "/"});
        EXPECT_EQ(done.status, 0) << done.err;
        EXPECT_EQ(done.out + done.err, "");
    }
    EXPECT_EQ(FolderEntries(out), (std::vector<std::string>{"Due (2).map", "Due (3).map", "Due.map"}));
    EXPECT_EQ(ReadFile(out / "Due.map"), "mio\n");
    EXPECT_EQ(ReadFile(out / "Due (3).map"), TwoColourMap());

    // --to names the format of every file; the name comes from the gradient.
    const std::string hostile = folder.write("x.gpl", "GIMP Palette\nName: ../.nascosta/x\n0 0 0\n9 9 9\n");
    EXPECT_EQ(RunTool({"convert", "--all", "--to", "gpl", hostile, "-o", out.string()}).status, 0);
    // Slashes become underscores and leading dots are dropped, so "../.nascosta/x" becomes
    // "_.nascosta_x" inside out, not a hidden file elsewhere.
    EXPECT_TRUE(fs::exists(out / "_.nascosta_x.gpl"));

    const ToolRun missing = RunTool({"convert", "--all", input, "-o", (folder.path() / "assente").string()});
    EXPECT_EQ(missing.status, 1);
    // --all needs an existing folder; a missing one is refused, not created.
    EXPECT_NE(missing.err.find("la cartella non esiste"), std::string::npos) << missing.err;
}

TEST(SafeFileName, NamesBecomeSafeFileNames)
{
    // Slashes, backslashes, line ends, tabs and DEL become underscores; leading dots and spaces
    // and trailing spaces go; a name left empty becomes "gradiente" and the number passed as
    // second argument, here 3; long names are cut at cli::kMaxStemBytes, before a multi-byte
    // character rather than through it.
    const std::pair<std::string, std::string> cases[] = {
        {"Tramonto", "Tramonto"},
        {"a/b\\c", "a_b_c"},
        {"riga\nnuova\t\x7f", "riga_nuova__"},
        {"..nascosto", "nascosto"},
        {" . .x ", "x"},
        {"...", "gradiente 3"},
        {"", "gradiente 3"},
        {std::string(199, 'a') + "è", std::string(199, 'a')}, // not half a character
        {std::string(300, 'b'), std::string(cli::kMaxStemBytes, 'b')},
    };
    for (const auto& [name, stem] : cases)
        EXPECT_EQ(cli::SafeFileStem(name, 3), stem) << name;

    const ScratchFolder folder;
    folder.write("a.map", "");
    fs::create_symlink(folder.path() / "assente", folder.path() / "a (2).map"); // a dangling link is taken
    folder.write("a (4).map", "");
    // With a.map, a (2).map and a (4).map taken, stem "a" gets 3, then skips 4 and gets 5 and 6.
    cli::NameTaker names(folder.path(), "map");
    for (const char* expected : {"a (3).map", "a (5).map", "a (6).map"}) {
        // write returns the path it wrote and an error code, 0 on success; each file holds its
        // expected name as content, so the content shows which write made it.
        const cli::NameTaker::Written written = names.write("a", expected);
        EXPECT_EQ(written.error, 0);
        EXPECT_EQ(written.path.filename(), expected);
        EXPECT_EQ(ReadFile(written.path), expected);
    }
    // A stem with no file yet takes the plain name, without a number.
    EXPECT_EQ(names.write("b", "").path.filename(), "b.map");
    // The files and the link taken before are left as they were: the link is neither followed nor
    // replaced.
    EXPECT_EQ(fs::file_size(folder.path() / "a.map"), 0u);
    EXPECT_EQ(fs::file_size(folder.path() / "a (4).map"), 0u);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.path() / "a (2).map")));
}

// --help lists every format of the table with its id and extensions.
TEST(Gradients, HelpListsEveryFormat)
{
    const ToolRun help = RunTool({"--help"});
    ASSERT_EQ(help.status, 0);
    for (const formats::FileFormat* format : formats::FileFormats()) {
        // Each format's line starts with two spaces and its id followed by a space; its
        // description and every extension with its dot must be on that same line.
        const std::string line = "  " + std::string(format->name);
        const std::size_t at = help.out.find("\n" + line + " ");
        ASSERT_NE(at, std::string::npos) << format->name;
        const std::string listed = help.out.substr(at + 1, help.out.find('\n', at + 1) - at - 1);
        EXPECT_NE(listed.find(format->description), std::string::npos) << listed;
        for (std::string_view extension : format->extensions)
            EXPECT_NE(listed.find(std::string(".").append(extension)), std::string::npos) << listed;
    }
    // The usage text must also show the gradients command and the options that pick or write
    // gradients.
    for (const char* usage : {"sfumatrix-map gradients FILE", "--index N", "--name NOME", "--all", "--force"})
        EXPECT_NE(help.out.find(usage), std::string::npos) << usage;
}

} // namespace
} // namespace sfumatrix::test
