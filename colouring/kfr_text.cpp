// The text layer of a .kfr file.

#include "kfr_text.h"

#include <charconv>
#include <cmath>

namespace sfumatrix::colouring {

namespace {

// Only a space or a tab counts as a blank, so a stray CR or other whitespace inside a value is not
// trimmed away.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// std::from_chars accepts a leading minus but not a plus, so one leading plus is dropped before
// parsing.
std::string_view WithoutPlus(std::string_view text)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    return text;
}

} // namespace

std::string_view TrimmedKfrText(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<std::int64_t> KfrWholeNumber(std::string_view text)
{
    text = WithoutPlus(text);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must consume the whole text: "12" gives 12, while "12 " or "12x" is rejected, as
    // is an empty text or a number beyond the int64 range.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<double> KfrFiniteNumber(std::string_view text)
{
    text = WithoutPlus(text);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::isfinite also turns away "inf" and "nan", which from_chars would otherwise read as
    // numbers.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

void WalkKfrLines(std::string_view bytes, void (*take)(void*, std::string_view, std::string_view, std::int64_t),
                  void* context)
{
    std::int64_t number = 0;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        // With no newline left, find gives npos and the whole rest is the last line, so a file
        // without a final newline still has its last line read.
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // KF splits at the first ": ".
        const std::size_t colon = line.find(": ");
        // Lines without ": " are skipped but still counted, so the numbers passed on match the
        // file's lines; the key is passed untrimmed, only the value is trimmed.
        if (colon != std::string_view::npos)
            take(context, line.substr(0, colon), TrimmedKfrText(line.substr(colon + 2)), number);
    }
}

} // namespace sfumatrix::colouring
