// Text from a file as a terminal, a log or a window shows it: controls and
// bytes that are not UTF-8 escaped, everything else as it is.

#include "core_text.h"
#include "shown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace sfumatrix::i18n {
namespace {

using namespace std::string_literals;

TEST(ShownText, EscapesControlsAndBrokenUtf8Only)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"Tramonto 2", "Tramonto 2"},
        {"Città, perché più blu", "Città, perché più blu"},            // Italian stays
        {"\xE2\x82\xAC \xF0\x9F\x8E\xA8 \xEF\xBF\xBF", "\xE2\x82\xAC \xF0\x9F\x8E\xA8 \xEF\xBF\xBF"}, // 3 and 4 bytes
        {"\xC2\xA0" "a\\x41", "\xC2\xA0" "a\\x41"},                      // no-break space; a backslash stays
        {"\x1B[31mrosso\x1B[0m", "\\x1B[31mrosso\\x1B[0m"},             // a terminal's escape
        {"a\nb\rc\td", "a\\x0Ab\\x0Dc\\x09d"},
        {"\x00\x01\x7F"s, "\\x00\\x01\\x7F"},
        {"\xE0\x00jc"s, "\\xE0\\x00jc"},                                // a lead byte cut short
        {"\xC2\x9B" "2J", "\\xC2\\x9B2J"},                              // a C1 control: CSI
        {"\xC2\x80\xC2\x9F", "\\xC2\\x80\\xC2\\x9F"},
        {"\xC0\xAF\xE0\x80\xAF\xF0\x80\x80\xAF", "\\xC0\\xAF\\xE0\\x80\\xAF\\xF0\\x80\\x80\\xAF"}, // overlong
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},                            // a surrogate
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},                   // past U+10FFFF
        {"\xF5\xFF\xFE", "\\xF5\\xFF\\xFE"},
        {"\x80" "a\xBF", "\\x80a\\xBF"},                                // lone continuation bytes
        {"fine\xE2\x82", "fine\\xE2\\x82"},                             // cut at the end
        {"\xE2\x82" "a", "\\xE2\\x82a"},
        {"\xF0\x9F\x8E", "\\xF0\\x9F\\x8E"},
    };
    for (const auto& [bytes, shown] : cases) {
        EXPECT_EQ(ShownText(bytes), shown) << bytes;
        EXPECT_EQ(IsShownAsIs(bytes), bytes == shown) << bytes;
        // Shown text shows as it is: a reason quoted in a reason is escaped once.
        EXPECT_TRUE(IsShownAsIs(shown)) << shown;
        EXPECT_EQ(ShownText(shown), shown) << shown;
    }
}

// Every value a core sentence takes is shown so; the sentence itself is not
// touched (its own line end stays).
TEST(ShownText, CorePatternsShowTheirValuesEscaped)
{
    static const CorePattern kSentence{"formats", "Il file %1 dice \"%2\".\n%3"};
    EXPECT_EQ(kSentence({"a\nb.gpl", "\x1B]0;x\x07\xE0"s, "La riga 2: \"\\x00\"."}),
              "Il file a\\x0Ab.gpl dice \"\\x1B]0;x\\x07\\xE0\".\nLa riga 2: \"\\x00\".");
    EXPECT_EQ(FillPlaceholders("%1", {"\x1B"}), "\x1B"); // the plain filler leaves values alone
}

} // namespace
} // namespace sfumatrix::i18n
