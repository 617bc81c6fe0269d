#pragma once

#include <string_view>
#include <vector>

namespace sfumatrix::formats {

// The small pieces of text scanning the text formats share.

// Blanks separate the words of a line: spaces and tabs.
inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// White space as XML and CSS count it.
inline bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a hexadecimal digit in either case, -1 for another character.
inline int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A text without the UTF-8 byte order mark some editors put first: every text
// format reads it so (FileFormat::binary).
inline std::string_view WithoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (text.starts_with(kMark))
        text.remove_prefix(kMark.size());
    return text;
}

inline std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

inline std::string_view TrimSpace(std::string_view s)
{
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// The first blank-separated word of `s`, taken off its front.
inline std::string_view TakeWord(std::string_view& s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    std::size_t end = 0;
    while (end < s.size() && !IsBlank(s[end]))
        ++end;
    const std::string_view word = s.substr(0, end);
    s.remove_prefix(end);
    return word;
}

// Every blank-separated word of a line.
inline std::vector<std::string_view> BlankSeparatedWords(std::string_view line)
{
    std::vector<std::string_view> words;
    for (std::string_view word = TakeWord(line); !word.empty(); word = TakeWord(line))
        words.push_back(word);
    return words;
}

} // namespace sfumatrix::formats
