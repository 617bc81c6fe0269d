// The .map file: reading a line, writing a map and reading it back, and the streaming reader.

#include "map_file_format.h"
#include "map_generation.h"
#include "map_line_parser.h"
#include "map_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sfumatrix {
namespace {

// Any byte that is not a digit separates numbers, so '-' and '.' act as gaps: "-5 1.5 7" reads 5,
// 1, 5. Runs after the third are ignored.
TEST(MapLineParser, ReadsTheFirstThreeRunsOfDigits)
{
    using O = MapLineOutcome;
    struct Case {
        std::string line;
        O outcome;
        std::array<std::int64_t, 3> values;
    };
    // Leading zeros do not make a run too long to read, since 5000 zeros then 7 reads 7. A long
    // run among the first three makes the line Unreadable with values -1, but as a fourth run it
    // is ignored.
    const std::string fiveThousandDigits = "1" + std::string(4999, '0');
    const std::string zerosThenSeven = std::string(5000, '0') + "7";
    const Case cases[] = {
        {"255,128,0", O::ThreeNumbers, {255, 128, 0}},
        {"255 128 0 arancione", O::ThreeNumbers, {255, 128, 0}},
        {"   255    128   0   ", O::ThreeNumbers, {255, 128, 0}},
        {"255-128-0", O::ThreeNumbers, {255, 128, 0}},
        {"\t255\t128\t0", O::ThreeNumbers, {255, 128, 0}},
        {"-5 1.5 7", O::ThreeNumbers, {5, 1, 5}},
        {"0007 00 12", O::ThreeNumbers, {7, 0, 12}},
        {"1 2 3 4", O::ThreeNumbers, {1, 2, 3}},
        {"1 2 3 " + fiveThousandDigits, O::ThreeNumbers, {1, 2, 3}},
        {zerosThenSeven + " 8 9", O::ThreeNumbers, {7, 8, 9}},
        {"40000 1 2", O::ThreeNumbers, {40000, 1, 2}},
        {" 7 8", O::FewerThanThree, {0, 0, 0}},
        {"", O::FewerThanThree, {0, 0, 0}},
        {"rosso verde blu", O::FewerThanThree, {0, 0, 0}},
        {fiveThousandDigits + " 1 2", O::Unreadable, {-1, -1, -1}},
    };
    // Values are checked only when three numbers were read or the line is unreadable, so the zeros
    // given for the short cases are never compared.
    for (const auto& c : cases) {
        const MapLineResult r = ParseMapLine(c.line);
        EXPECT_EQ(r.outcome, c.outcome) << c.line.substr(0, 40);
        if (r.outcome != O::FewerThanThree) {
            EXPECT_EQ(r.values, c.values) << c.line.substr(0, 40);
        }
    }
}

TEST(MapLineParser, NumbersPastSixtyFourBitsAreHeldAtTheCeiling)
{
    // Found by fuzzing: the third run has 21 digits and overflowed the value.
    const MapLineResult r = ParseMapLine(std::string_view("9\b888888809\x06" "980808888888888080809?88"));
    ASSERT_EQ(r.outcome, MapLineOutcome::ThreeNumbers);
    EXPECT_EQ(r.values, (std::array<std::int64_t, 3>{9, 888888809, kNumberCeiling}));
    // One past the largest signed 64-bit value is held at kNumberCeiling rather than wrapping,
    // while eighteen nines still read exactly.
    EXPECT_EQ(ParseMapLine("1 2 9223372036854775808").values[2], kNumberCeiling);
    EXPECT_EQ(ParseMapLine("1 2 999999999999999999").values[2], 999'999'999'999'999'999);
    // The reader treats a held value as out of range and reports the ceiling as the value on that
    // line.
    const MapReadResult read = ReadMapText("1 2 98080888888888808080\r\n");
    ASSERT_TRUE(read.failure);
    EXPECT_EQ(read.failure->value, kNumberCeiling);
}

// A default map writes " 0 0 0\r\n", 8 bytes times 256 = 2048, and an all-white map writes 14
// bytes a line times 256 = 3584. Each value is preceded by a space.
TEST(MapFileFormat, WritesSpaceSeparatedLinesWithCrLf)
{
    MapTableType map;
    EXPECT_EQ(MapFileText(map).size(), 2048u);
    EXPECT_EQ(MapFileText(map).substr(0, 8), " 0 0 0\r\n");
    map.fill(MapEntry{255, 255, 255});
    EXPECT_EQ(MapFileText(map).size(), 3584u);
    map(1) = MapEntry{255, 128, 0};
    EXPECT_EQ(MapFileText(map).substr(0, 12), " 255 128 0\r\n");
}

// Writing a generated map and reading it back gives the same 256 entries, with no failure and no
// line notices.
TEST(MapFileFormat, SavedMapReadsBackEntryForEntry)
{
    const KeyColor keys[] = {{0, 0, 0, 0}, {255, 128, 0, 0}, {255, 255, 255, 0}};
    const MapTableType map = GenerateMap(keys).map;
    int notices = 0;
    const MapReadResult read = ReadMapText(MapFileText(map), {}, [&](const MapLineNotice&) { ++notices; });
    EXPECT_FALSE(read.failure);
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(read.usableLines, 256);
    EXPECT_EQ(read.map, map);
}

TEST(MapReader, AcceptsEveryLineEndAndALastLineWithoutOne)
{
    // The loop copies each line end into a string so that it can be joined and compared.
    for (const std::string end : {"\r\n", "\n", "\r"}) {
        const std::string text = "1 2 3" + end + "4 5 6" + end + "7 8 9";
        const MapReadResult r = ReadMapText(text);
        EXPECT_EQ(r.usableLines, 3) << (end == "\r" ? "CR" : end == "\n" ? "LF" : "CRLF");
        EXPECT_EQ(r.map(3), (MapEntry{7, 8, 9}));
        // Entries past the last line read stay black.
        EXPECT_EQ(r.map(4), (MapEntry{}));
    }
}

TEST(MapReader, SplitsLinesAcrossChunksWhereverTheyFall)
{
    const std::string text = "10 20 30\r\n\r\n40 50 60\r";
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        std::vector<std::int64_t> noticeLines;
        MapReader reader({}, [&](const MapLineNotice& n) { noticeLines.push_back(n.lineNumber); });
        reader.feed(std::string_view(text).substr(0, cut));
        reader.feed(std::string_view(text).substr(cut));
        const MapReadResult r = reader.finish();
        EXPECT_EQ(r.usableLines, 3) << cut;
        EXPECT_EQ(r.map(2), (MapEntry{})) << cut;
        EXPECT_EQ(r.map(3), (MapEntry{40, 50, 60})) << cut;
        EXPECT_EQ(noticeLines, std::vector<std::int64_t>{2}) << cut;
    }
}

TEST(MapReader, NoticesFewerThanThreeAndUnreadableLines)
{
    const std::string text = "1 1 1\n7 8\n" + std::string(400, '9') + " 1 1\n2 2 2\n";
    std::vector<MapLineNotice> notices;
    const MapReadResult r = ReadMapText(text, {}, [&](const MapLineNotice& n) { notices.push_back(n); });
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].outcome, MapLineOutcome::FewerThanThree);
    EXPECT_EQ(notices[0].lineNumber, 2);
    EXPECT_EQ(notices[1].outcome, MapLineOutcome::Unreadable);
    EXPECT_EQ(notices[1].lineNumber, 3);
    // The two-number line becomes black; the unreadable one fills no entry.
    EXPECT_EQ(r.map(2), (MapEntry{}));
    EXPECT_EQ(r.map(3), (MapEntry{2, 2, 2}));
    EXPECT_EQ(r.usableLines, 3);
}

TEST(MapReader, LinesAfterThe256thReplaceEntry256)
{
    std::string text;
    for (int j = 1; j <= 300; ++j)
        text += std::to_string(j % 200) + " 0 0\n";
    const MapReadResult r = ReadMapText(text);
    // Usable lines stop counting at 256, and each later line overwrites entry 256.
    EXPECT_EQ(r.usableLines, 256);
    EXPECT_EQ(r.map(255), (MapEntry{55, 0, 0}));
    EXPECT_EQ(r.map(256), (MapEntry{100, 0, 0})); // line 300
}

TEST(MapReader, RefusesValuesAbove32767NamingTheLine)
{
    std::string text;
    for (int j = 1; j <= 11; ++j)
        text += "1 2 3\n";
    text += "5 40000 6\n7 7 7\n";
    // The parser accepts 40000; it is the reader that refuses values above 32767, naming the first
    // such line.
    const MapReadResult r = ReadMapText(text);
    ASSERT_TRUE(r.failure);
    EXPECT_EQ(r.failure->lineNumber, 12);
    EXPECT_EQ(r.failure->reason(), "La riga 12 contiene il valore 40000: i valori ammessi vanno da 0 a 32767.");
    EXPECT_FALSE(ReadMapText("32767 0 0").failure);
}

TEST(MapReader, RefusesBytesThatAreNotText)
{
    // These bytes hold NUL characters, so the whole text is refused as not text.
    const std::string utf16("\xFF\xFE" "2\0" "5\0", 6);
    const MapReadResult r = ReadMapText(utf16);
    ASSERT_TRUE(r.failure);
    EXPECT_EQ(r.failure->kind, MapReadFailure::Kind::NotText);
    // A UTF-8 byte-order mark is just a separator before the first number.
    const MapReadResult bom = ReadMapText("\xEF\xBB\xBF" "1 2 3\n");
    EXPECT_FALSE(bom.failure);
    EXPECT_EQ(bom.map(1), (MapEntry{1, 2, 3}));
}

} // namespace
} // namespace sfumatrix
