// Tests that generate writes the bytes the window saves for the same keys, from a file or standard input, and replaces
// its output whole or leaves it as it was.

#include "tool_runner.h"

#include "map_file_format.h"
#include "map_generation.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

namespace sfumatrix::test {
namespace {

namespace fs = std::filesystem;

// Runs the tool's generate command on key lists from files or standard input and compares its
// output with MapFileText of GenerateMap for the same keys, the text the window saves. Refused
// lists and failed writes must exit 1 with empty output and one message line naming the file, or
// file:line. With -o the old file must be replaced whole, keeping its permission bits, or left as
// it was, with no other file left in the folder. kBlackOrangeWhite and kBlackOrangeWhiteList are
// the same three keys as KeyColor values and as text.
const KeyColor kBlackOrangeWhite[] = {{0, 0, 0, 0}, {255, 128, 0, 0}, {255, 255, 255, 0}};
const std::string kBlackOrangeWhiteList = "0 0 0\n255 128 0\n255 255 255\n";

std::string SavedBytes(std::span<const KeyColor> keys) { return MapFileText(GenerateMap(keys).map); }

// A message line "sfumatrix-map: WHERE: text" about `where` (file, or file:line).
void ExpectOneMessageAbout(const ToolRun& run, const std::string& where)
{
    const std::vector<std::string> lines = run.errLines();
    ASSERT_EQ(lines.size(), 1u) << run.err;
    const std::string prefix = "sfumatrix-map: " + where + ": ";
    // The prefix must match exactly and some text must follow it, so a message with no reason
    // fails.
    EXPECT_EQ(lines[0].substr(0, prefix.size()), prefix) << lines[0];
    EXPECT_GT(lines[0].size(), prefix.size()) << "no reason given";
}

TEST(Generate, WritesTheBytesTheWindowSavesForTheSameKeys)
{
    const ScratchFolder folder;
    const ToolRun run = RunTool({"generate", folder.write("keys.txt", kBlackOrangeWhiteList)});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, SavedBytes(kBlackOrangeWhite));
    // Each line keeps a trailing carriage return, as the expected lines show: the map's lines end
    // in CR LF.
    const std::vector<std::string> lines = SplitLines(run.out);
    ASSERT_EQ(lines.size(), 256u);
    // The keys sit at entries 1, 129 and 256, so entry 10 is 9/128 of the way from black to
    // orange: 255·9/128 = 17.9 rounds to 18, and 128·9/128 = 9; entry 100 gives 255·99/128 =
    // 197.2, so 197, and 99.
    EXPECT_EQ(lines[10 - 1], " 18 9 0\r");
    EXPECT_EQ(lines[100 - 1], " 197 99 0\r");
    EXPECT_EQ(lines[129 - 1], " 255 128 0\r");
}

TEST(Generate, ReadsStandardInputWithoutAFileOrWithDash)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"generate"}, std::vector<std::string>{"generate", "-"}}) {
        const ToolRun run = RunTool(args, kBlackOrangeWhiteList);
        EXPECT_EQ(run.status, 0) << args.size();
        EXPECT_EQ(run.out, SavedBytes(kBlackOrangeWhite)) << args.size();
    }
}

TEST(Generate, ReadsKeyLinesAsMapLinesAndSkipsShortOnesWithAWarning)
{
    // Mixed line ends, separators of every kind, an empty line, a line with
    // two numbers, a last line without a line end.
    const std::string list = "nero: 0,0,0\r\n\r\narancione 255-128-0\rsolo 7 8\nbianco 255 255 255";
    const ScratchFolder folder;
    const std::string path = folder.write("keys.txt", list);
    const ToolRun run = RunTool({"generate", path});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, SavedBytes(kBlackOrangeWhite));
    const std::vector<std::string> warnings = run.errLines();
    // The map is still built from the three full lines; each warning starts with file:line and the
    // warning word.
    ASSERT_EQ(warnings.size(), 2u) << run.err;
    EXPECT_EQ(warnings[0].rfind("sfumatrix-map: " + path + ":2: avviso: ", 0), 0u) << warnings[0];
    EXPECT_EQ(warnings[1].rfind("sfumatrix-map: " + path + ":4: avviso: ", 0), 0u) << warnings[1];
}

std::string KeyLines(int count)
{
    std::string text;
    for (int k = 0; k < count; ++k)
        text += std::to_string(k % 256) + " " + std::to_string(255 - k % 256) + " 9\n";
    return text;
}

TEST(Generate, RefusesKeyListsItCannotGenerateFrom)
{
    struct Case {
        const char* what;
        std::string list;
        std::string where; // "" for the file alone, else ":line"
        std::string mentioned; // a value the message must quote
    };
    const Case cases[] = {
        {"no key", "", "", ""},
        {"one key", "1 2 3\n", "", ""},
        {"257 keys", KeyLines(257), ":257", ""},
        {"component 256", "0 0 0\n0 256 0\n9 9 9\n", ":2", "256"},
        {"a number of 400 digits", "0 0 0\n" + std::string(400, '9') + " 0 0\n9 9 9\n", ":2", ""},
        {"a NUL byte", std::string("0 0 0\n9 \0 9\n", 12), ":2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchFolder folder;
        const std::string path = folder.write("keys.txt", c.list);
        const ToolRun run = RunTool({"generate", path});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        ExpectOneMessageAbout(run, path + c.where);
        // With an empty mentioned value find("") is 0, so only the message line counts.
        EXPECT_NE(run.err.find(c.mentioned), std::string::npos) << run.err;
    }
}

TEST(Generate, AcceptsTwoAnd256KeysWithComponentsUpTo255)
{
    // With 256 keys every key has an entry of its own: the map is the list.
    const ToolRun full = RunTool({"generate"}, KeyLines(256));
    EXPECT_EQ(full.status, 0) << full.err;
    // With 256 keys entry k is key k: (k − 1, 256 − k, 9), matching KeyLines(256).
    MapTableType asListed;
    for (int k = 1; k <= 256; ++k)
        asListed(k) = MapEntry{static_cast<std::int16_t>(k - 1), static_cast<std::int16_t>(256 - k), 9};
    EXPECT_EQ(full.out, MapFileText(asListed));

    const ToolRun two = RunTool({"generate"}, "255 0 255\n0 255 0\n");
    EXPECT_EQ(two.status, 0) << two.err;
    // Two keys are the smallest list accepted; their map must match the generator's.
    const KeyColor keys[] = {{255, 0, 255, 0}, {0, 255, 0, 0}};
    EXPECT_EQ(two.out, SavedBytes(keys));
}

TEST(Generate, OutputReplacesTheFileAndLeavesNothingElseBehind)
{
    const ScratchFolder folder;
    folder.write("keys.txt", kBlackOrangeWhiteList);
    const std::string out = folder.write("out.map", "vecchio contenuto\n");
    // Mode 0640 is set on the old file so the check after the run shows the new file kept it.
    ASSERT_EQ(chmod(out.c_str(), 0640), 0);
    // A name without a folder: the temporary file goes in the working folder.
    const ToolRun run = RunTool({"generate", "-o", "out.map", "keys.txt"}, {}, folder.path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadFile(out), SavedBytes(kBlackOrangeWhite));
    // Only the two names remain: no temporary file is left beside out.map.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"keys.txt", "out.map"}));
    struct stat info {};
    ASSERT_EQ(stat(out.c_str(), &info), 0);
    // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type bits of
    // st_mode.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(Generate, FailedOutputLeavesTheOldFileAsItWas)
{
    struct Case {
        const char* what;
        std::string keys;
        std::string outName;  // relative to the folder
        std::string reported; // the file the message names
        std::optional<std::size_t> fileSizeLimit;
    };
    // old/inner is always a regular file: as output it must survive a failed write, and as a
    // folder in a path it makes the write fail; a refused key list is reported against keys.txt,
    // not the output.
    const Case cases[] = {
        {"the output is a folder", kBlackOrangeWhiteList, "old", "old", {}},
        {"the output's folder is a regular file", kBlackOrangeWhiteList, "old/inner/x.map",
         "old/inner/x.map", {}},
        {"the key list is refused", "1 2 3\n", "old/inner", "keys.txt", {}},
        // Files may not grow past 1000 bytes: the 3 KB map fails part-way.
        {"the disk fills up", kBlackOrangeWhiteList, "old/inner", "old/inner", 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchFolder folder;
        const std::string keys = folder.write("keys.txt", c.keys);
        fs::create_directory(folder.path() / "old");
        const std::string inner = folder.write("old/inner", "vecchio contenuto\n");
        const std::string out = (folder.path() / c.outName).string();
        // The fourth argument of RunTool is the file size limit; only the disk-full case sets one.
        const ToolRun run = RunTool({"generate", "-o", out, keys}, {}, {}, c.fileSizeLimit);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        ExpectOneMessageAbout(run, (folder.path() / c.reported).string());
        // Old contents and both folder listings are unchanged: no partial map and no temporary
        // file outlives a failure.
        EXPECT_EQ(ReadFile(inner), "vecchio contenuto\n");
        EXPECT_EQ(folder.entries(), (std::vector<std::string>{"keys.txt", "old"}));
        EXPECT_EQ(FolderEntries(folder.path() / "old"), std::vector<std::string>{"inner"});
    }
}

} // namespace
} // namespace sfumatrix::test
