// The line splitter's quick ways through whole lines must give, line for
// line, what the byte-at-a-time scanner gives, wherever the chunks of the
// text begin and end.

#include "map_line_splitter.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace sfumatrix {
namespace {

struct Line {
    std::int64_t number;
    MapLineResult result;
    bool operator==(const Line& other) const
    {
        return number == other.number && result.outcome == other.result.outcome
            && result.values == other.result.values;
    }
};

struct Reading {
    std::vector<Line> lines;
    std::optional<std::int64_t> notTextLine;
};

Reading ReadInChunks(std::string_view text, std::size_t chunk)
{
    MapLineSplitter splitter;
    Reading reading;
    auto keep = [&](std::int64_t n, const MapLineResult& r) {
        reading.lines.push_back({n, r});
        return true;
    };
    for (std::size_t at = 0; at < text.size(); at += chunk)
        if (!splitter.feed(text.substr(at, chunk), keep))
            break;
    splitter.finish(keep);
    reading.notTextLine = splitter.notTextLine();
    return reading;
}

const std::vector<std::string> kLineTexts = {
    "",
    " 0 0 0",
    " 255 128 0",
    "255 255 255",
    "7",
    "1 2",
    "12345678 87654321 1",                     // eight digits: the widest the quickest way reads
    "123456789 1 2",                           // nine
    "999999999999999999 1 2",                  // eighteen: the widest the quick way reads
    "1000000000000000000 1 2",                 // nineteen: the scanner's ceiling
    "0000000000000000000000000000005 6 7",     // leading zeros do not count
    std::string(400, '9') + " 1 2",            // does not read
    "1\t2\v3\f4",                              // tab, VT and FF separate numbers
    "\xC3\xA8 1 \xFF 2 \x80 3",                // bytes above 127 separate numbers
    "123 456 789 012",                         // fifteen bytes
    "1234 567 890 012",                        // sixteen
    "12 34 56 78 90 12 34 56 78 90 12 34 56",  // more than three numbers
    "+1 -2 .3e4",
    "rosso 10, verde 20, blu 30 e poi un commento molto lungo che va oltre i sedici byte",
    "  \t  ",
};

const char* const kLineEnds[] = {"\r\n", "\n", "\r"};

TEST(MapLineSplitter, GivesTheScannersResultForEveryLineWhateverTheChunks)
{
    // Each line under every line end, after prefixes that shift where it falls
    // in the chunks.
    std::string text;
    std::vector<Line> expected;
    std::int64_t number = 0;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = 0; i < kLineTexts.size(); ++i) {
            const std::string& line = kLineTexts[i];
            text += line;
            text += kLineEnds[(i + round) % 3];
            expected.push_back({++number, ParseMapLine(line)});
            // A line of varying length keeps the next ones from aligning.
            text += std::string(static_cast<std::size_t>(round) + i % 5, '5');
            text += "\r\n";
            expected.push_back({++number, ParseMapLine(std::string(static_cast<std::size_t>(round) + i % 5, '5'))});
        }
    }
    text += " 1 2 3"; // a last line without a line end
    expected.push_back({++number, ParseMapLine(" 1 2 3")});

    for (std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{15}, std::size_t{16},
                              std::size_t{23}, std::size_t{24}, std::size_t{25}, std::size_t{64}, text.size()}) {
        SCOPED_TRACE("chunks of " + std::to_string(chunk));
        const Reading reading = ReadInChunks(text, chunk);
        EXPECT_FALSE(reading.notTextLine.has_value());
        ASSERT_EQ(reading.lines.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(reading.lines[i], expected[i]) << "line " << expected[i].number;
    }
}

TEST(MapLineSplitter, StopsAtTheFirstByteThatIsNotTextAfterTheLinesBeforeIt)
{
    const std::string before = " 1 2 3\r\n 4 5 6\r\n";
    const std::string cases[] = {
        std::string(" 7 8 9\x01\r\n", 9),
        std::string(" 7 8\0 9\r\n", 9),
        std::string("\x1b[0m 7 8 9 and more than enough bytes after it\r\n"),
        std::string(" 7 8 9 and more than enough bytes before the control byte \x02\r\n"),
    };
    for (const std::string& bad : cases) {
        const std::string text = before + bad + " 10 11 12\r\n" + std::string(40, ' ');
        for (std::size_t chunk : {std::size_t{1}, std::size_t{5}, std::size_t{24}, text.size()}) {
            SCOPED_TRACE("chunks of " + std::to_string(chunk));
            const Reading reading = ReadInChunks(text, chunk);
            EXPECT_EQ(reading.notTextLine, std::optional<std::int64_t>(3));
            ASSERT_EQ(reading.lines.size(), 2u);
            EXPECT_EQ(reading.lines[1], (Line{2, ParseMapLine(" 4 5 6")}));
        }
    }
}

} // namespace
} // namespace sfumatrix
