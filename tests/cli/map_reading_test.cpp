// Tests that keys and list read a .map as the window loads it and print what the window shows or writes, for one file
// or many.

#include "tool_runner.h"

#include "key_synthesis.h"
#include "listing_text.h"
#include "map_file_format.h"
#include "map_generation.h"
#include "map_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace sfumatrix::test {
namespace {

using EntryRule = std::function<MapEntry(int)>;

// A .map text of `lines` lines, line j holding rule(j), CR LF ended.
std::string MapText(int lines, const EntryRule& rule)
{
    std::string text;
    for (int j = 1; j <= lines; ++j) {
        const MapEntry e = rule(j);
        text += ' ' + std::to_string(e.R) + ' ' + std::to_string(e.G) + ' ' + std::to_string(e.B) + "\r\n";
    }
    return text;
}

MapEntry Rgb(int r, int g, int b)
{
    return MapEntry{static_cast<std::int16_t>(r), static_cast<std::int16_t>(g), static_cast<std::int16_t>(b)};
}

// Black to orange to white as a file holds it.
MapEntry BlackOrangeWhite(int j)
{
    if (j <= 128)
        return Rgb(2 * (j - 1), j - 1, 0);
    if (j == 129)
        return Rgb(255, 128, 0);
    if (j <= 255)
        return Rgb(255, j - 1, 2 * (j - 129));
    return Rgb(255, 255, 255);
}

// Red rising by one every second entry: 0, 0, 1, 1, ... 127, 127.
MapEntry SlowRamp(int j) { return Rgb((j - 1) / 2, 0, 0); }

MapEntry GreyRamp(int j) { return Rgb(j - 1, j - 1, j - 1); }

std::string KeysText(const std::vector<MapEntry>& keys)
{
    std::string text;
    for (const MapEntry& k : keys)
        text += std::to_string(k.R) + ' ' + std::to_string(k.G) + ' ' + std::to_string(k.B) + '\n';
    return text;
}

std::vector<MapEntry> SlowRampKeys()
{
    // Entry 2 repeats entry 1 and entry 255 repeats entry 256: neither is a key.
    std::vector<MapEntry> keys{SlowRamp(1)};
    for (int j = 3; j <= 254; ++j)
        keys.push_back(SlowRamp(j));
    keys.push_back(SlowRamp(256));
    return keys;
}

TEST(Keys, PrintsTheTurningPointsOfTheMap)
{
    struct Case {
        const char* what;
        std::string map;
        std::vector<MapEntry> keys;
    };
    const Case cases[] = {
        {"black, orange, white", MapText(256, BlackOrangeWhite),
         {Rgb(0, 0, 0), Rgb(255, 128, 0), Rgb(255, 255, 255)}},
        {"a ramp too slow to follow", MapText(256, SlowRamp), SlowRampKeys()},
        {"a linear grey ramp", MapText(256, GreyRamp), {Rgb(0, 0, 0), Rgb(255, 255, 255)}},
        // Entries the file does not reach stay black and take part.
        {"100 lines of grey ramp", MapText(100, GreyRamp),
         {Rgb(0, 0, 0), Rgb(99, 99, 99), Rgb(0, 0, 0), Rgb(0, 0, 0)}},
        {"an empty file", "", {Rgb(0, 0, 0), Rgb(0, 0, 0)}},
        // The 300th line is the last one read and ends up in entry 256.
        {"300 lines", MapText(300, [](int j) { return j <= 256 ? Rgb(5, 5, 5) : Rgb(j - 256, 0, 0); }),
         {Rgb(5, 5, 5), Rgb(5, 5, 5), Rgb(44, 0, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchFolder folder;
        const ToolRun run = RunTool({"keys", folder.write("a.map", c.map)});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, KeysText(c.keys));
        const ToolRun piped = RunTool({"keys", "-"}, c.map);
        EXPECT_EQ(piped.out, run.out);
    }
}

TEST(List, PrintsTheListingLinesOfTheWindow)
{
    const KeyColor keys[] = {{0, 0, 0, 0}, {255, 128, 0, 0}, {255, 255, 255, 0}};
    const MapTableType map = GenerateMap(keys).map;
    const ScratchFolder folder;
    const ToolRun run = RunTool({"list", folder.write("a.map", MapFileText(map))});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = SplitLines(run.out);
    ASSERT_EQ(lines.size(), 256u);
    EXPECT_EQ(lines[1 - 1], "1.  0 0 0");
    EXPECT_EQ(lines[10 - 1], "10. 18 9 0");
    EXPECT_EQ(lines[100 - 1], "100.197 99 0");
    EXPECT_EQ(lines[256 - 1], "256.255 255 255");
    for (int j = 1; j <= 256; ++j)
        EXPECT_EQ(lines[static_cast<std::size_t>(j - 1)], MapListingLine(j, map(j))) << j;
}

TEST(List, ReadsTheLinesAsTheWindowLoadsThem)
{
    // Line 1 runs across several read chunks; line 3 has two numbers and
    // becomes black with a warning; line 4's number does not read, it fills
    // no entry; LF and CR alone end lines too; the last line has no end.
    const std::string text = std::string(200'000, ' ') + "1 2 3\n4 5 6\r7 8\r\n"
        + std::string(400, '9') + " 1 1\n10 11 12";
    const ScratchFolder folder;
    const std::string path = folder.write("a.map", text);
    const ToolRun run = RunTool({"list", path});
    EXPECT_EQ(run.status, 0);
    const std::vector<std::string> lines = SplitLines(run.out);
    ASSERT_EQ(lines.size(), 256u);
    EXPECT_EQ(lines[0], "1.  1 2 3");
    EXPECT_EQ(lines[1], "2.  4 5 6");
    EXPECT_EQ(lines[2], "3.  0 0 0");
    EXPECT_EQ(lines[3], "4.  10 11 12");
    EXPECT_EQ(lines[4], "5.  0 0 0");
    const std::vector<std::string> warnings = run.errLines();
    ASSERT_EQ(warnings.size(), 2u) << run.err;
    EXPECT_EQ(warnings[0].rfind("sfumatrix-map: " + path + ":3: avviso: ", 0), 0u) << warnings[0];
    EXPECT_EQ(warnings[1].rfind("sfumatrix-map: " + path + ":4: avviso: ", 0), 0u) << warnings[1];
}

TEST(MapReading, AValueAbove32767StopsTheCommandNamingTheLine)
{
    std::string text = MapText(11, GreyRamp) + " 5 40000 6\r\n" + MapText(20, GreyRamp);
    for (const std::string command : {"keys", "list"}) {
        SCOPED_TRACE(command);
        const ScratchFolder folder;
        const std::string path = folder.write("a.map", text);
        const std::string trace = folder.write("trace.txt", "tracciato precedente");
        const std::vector<std::string> args = command == "keys"
            ? std::vector<std::string>{"keys", "--trace", trace, path}
            : std::vector<std::string>{"list", path};
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        const std::vector<std::string> lines = run.errLines();
        ASSERT_EQ(lines.size(), 1u) << run.err;
        EXPECT_EQ(lines[0].rfind("sfumatrix-map: " + path + ":12: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find("40000"), std::string::npos) << lines[0];
        EXPECT_EQ(ReadFile(trace), "tracciato precedente");
    }
}

TEST(Keys, TraceHoldsTheBytesTheWindowWritesToFileTxt)
{
    // A two-number line and lines beyond the 256th, so the trace follows the
    // map as loaded and not as written.
    const std::string text = MapText(40, SlowRamp) + "7 8\n" + MapText(300, GreyRamp);
    const MapTableType loaded = ReadMapText(text).map;
    const SynthesisResult synthesis = SynthesizeKeyColors(loaded);
    const ScratchFolder folder;
    const std::string trace = folder.write("FILE.TXT", "tracciato precedente");
    const ToolRun run = RunTool({"keys", "--trace", trace, folder.write("a.map", text)});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(ReadFile(trace), TraceFileText(synthesis));
    std::vector<MapEntry> keys(synthesis.keys.begin(), synthesis.keys.begin() + synthesis.keyCount);
    EXPECT_EQ(run.out, KeysText(keys));
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"FILE.TXT", "a.map"}));
}

TEST(MapReading, AFileThatCannotBeReadExitsOneNamingIt)
{
    const ScratchFolder folder;
    const std::string missing = (folder.path() / "assente.map").string();
    const std::string directory = folder.path().string();
    for (const std::string command : {"keys", "list", "generate"}) {
        for (const std::string& path : {missing, directory}) {
            SCOPED_TRACE(command + " " + path);
            const ToolRun run = RunTool({command, path});
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.out, "");
            const std::vector<std::string> lines = run.errLines();
            ASSERT_EQ(lines.size(), 1u) << run.err;
            EXPECT_EQ(lines[0].rfind("sfumatrix-map: " + path + ": ", 0), 0u) << lines[0];
        }
    }
}

// What the tool prints for one map file given alone.
std::string AloneOut(const std::string& command, const std::string& path, const std::string& input = {})
{
    const ToolRun run = RunTool({command, path}, input);
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
}

TEST(ManyFiles, EachResultIsHeadedByItsFileAsHeadHeadsThem)
{
    const ScratchFolder folder;
    const std::string a = folder.write("a.map", MapText(256, BlackOrangeWhite));
    const std::string b = folder.write("b b.map", MapText(256, GreyRamp));
    const std::string piped = MapText(256, SlowRamp);
    for (const std::string command : {"keys", "list"}) {
        SCOPED_TRACE(command);
        const ToolRun run = RunTool({command, a, "-", b, a}, piped);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, "==> " + a + " <==\n" + AloneOut(command, a)                            //
                               + "\n==> (standard input) <==\n" + AloneOut(command, "-", piped) //
                               + "\n==> " + b + " <==\n" + AloneOut(command, b)                   //
                               + "\n==> " + a + " <==\n" + AloneOut(command, a));
    }
}

TEST(ManyFiles, AFileThatFailsIsReportedAndTheOthersStillRun)
{
    const ScratchFolder folder;
    const std::string good = folder.write("buona.map", MapText(256, BlackOrangeWhite));
    const std::string other = folder.write("altra.map", MapText(256, GreyRamp));
    const std::string missing = (folder.path() / "assente.map").string();
    const std::string tooLarge = folder.write("grande.map", MapText(4, GreyRamp) + " 5 40000 6\r\n");
    const std::string binary = folder.write("binaria.map", std::string("0 0 0\n\0\1\2", 9));
    const std::string warned = folder.write("corta.map", MapText(9, GreyRamp) + " 7 8\r\n");
    struct Case {
        const char* what;
        std::vector<std::string> files;
        int status;
        std::vector<std::string> printed;  // the files whose results are printed, in order
        std::vector<std::string> reported; // how standard error's lines begin, in order
    };
    const Case cases[] = {
        {"failures between good files", {missing, good, tooLarge, binary, other}, 1, {good, other},
         {missing + ": ", tooLarge + ":5: ", binary + ":2: "}},
        {"a failure last", {good, other, missing}, 1, {good, other}, {missing + ": "}},
        {"only failures", {missing, binary}, 1, {}, {missing + ": ", binary + ":2: "}},
        {"a warning is no failure", {warned, good}, 0, {warned, good}, {warned + ":10: avviso: "}},
    };
    for (const std::string command : {"keys", "list"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(command + ": " + c.what);
            std::vector<std::string> args{command};
            args.insert(args.end(), c.files.begin(), c.files.end());
            const ToolRun run = RunTool(args);
            EXPECT_EQ(run.status, c.status);
            std::string expected;
            for (const std::string& path : c.printed) {
                const std::string alone = RunTool({command, path}).out;
                expected += expected.empty() ? "==> " : "\n==> ";
                expected += path + " <==\n" + alone;
            }
            EXPECT_EQ(run.out, expected);
            const std::vector<std::string> lines = run.errLines();
            ASSERT_EQ(lines.size(), c.reported.size()) << run.err;
            for (std::size_t i = 0; i < lines.size(); ++i)
                EXPECT_EQ(lines[i].rfind("sfumatrix-map: " + c.reported[i], 0), 0u) << lines[i];
        }
    }
}

} // namespace
} // namespace sfumatrix::test
