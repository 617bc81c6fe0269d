#include "kalles_fraktaler.h"

#include "core_text.h"

#include "eight_bit.h"
#include "text_line_cursor.h"
#include "text_scan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <vector>

namespace sfumatrix::formats {

namespace {

constexpr std::string_view kColorsKey = "Colors:";
constexpr std::size_t kMinKeys = 2;
constexpr std::size_t kMaxKeys = 1024;
constexpr int kTableEntries = 1024;

std::string Line(std::int64_t lineNumber) { return std::to_string(lineNumber); }

const i18n::CorePattern kOverMost{
    "formats",
    QT_TRANSLATE_NOOP("formats", "La riga %1 dà più di 1024 colori: Kalles Fraktaler ne ammette da 2 a 1024.")};
const i18n::CorePattern kNotWhole{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1: \"%2\" non è un numero intero da 0 a 255."), {2}};
const i18n::CorePattern kValueOutside{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1 contiene il valore %2: i valori ammessi vanno da 0 a 255.")};
const i18n::CorePattern kNotTriples{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1 dà %2 numeri, che non sono terne di rosso, verde e blu.")};
const i18n::CorePattern kUnderLeast{
    "formats",
    QT_TRANSLATE_NOOP("formats", "La riga %1 dà meno di 2 colori: Kalles Fraktaler ne ammette da 2 a 1024.")};

// A `Key: value` line: a word of letters and digits, then ':'.
bool IsKeyLine(std::string_view line)
{
    const std::string_view key = TakeWord(line);
    return key.size() >= 2 && key.back() == ':'
        && std::all_of(key.begin(), key.end() - 1, [](char c) {
               return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
           });
}

// The components of the Colors: list, or the refusal's reason.
std::optional<std::string> ParseComponents(std::string_view list, std::int64_t lineNumber,
                                           std::vector<std::int16_t>& components)
{
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view item = TrimBlanks(list.substr(0, comma));
        list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
        if (item.empty() && TrimBlanks(list).empty())
            break; // the trailing comma
        if (components.size() == 3 * kMaxKeys)
            return kOverMost({Line(lineNumber)});
        const bool number = !item.empty() && item.size() <= 3 && std::all_of(item.begin(), item.end(), IsDigit);
        int value = 0;
        for (char c : item)
            value = number ? value * 10 + (c - '0') : 0;
        if (!number)
            return kNotWhole({Line(lineNumber), item.substr(0, 40)});
        if (value > 255)
            return kValueOutside({Line(lineNumber), std::to_string(value)});
        components.push_back(static_cast<std::int16_t>(value));
    }
    if (components.size() % 3 != 0)
        return kNotTriples({Line(lineNumber), std::to_string(components.size())});
    if (components.size() < 3 * kMinKeys)
        return kUnderLeast({Line(lineNumber)});
    return std::nullopt;
}

// KF's spreading, in double precision: the sine and the mix of each table
// entry are doubles, then cut to their whole part.
MapTableType Spread(const std::vector<std::int16_t>& components)
{
    const auto n = static_cast<std::int64_t>(components.size() / 3);
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k) {
        const std::int64_t i = 4 * (k - 1);
        const double t = static_cast<double>(i * n) / kTableEntries; // exact: a power of two below
        const double p = std::floor(t);
        const auto pi = static_cast<std::size_t>(p);
        const std::size_t qi = (pi + 1) % static_cast<std::size_t>(n);
        const double f = t - p;
        const double eased = std::sin((f - 0.5) * std::numbers::pi) / 2.0 + 0.5;
        auto channel = [&](std::size_t c) {
            const double value = eased * components[3 * qi + c] + (1.0 - eased) * components[3 * pi + c];
            return static_cast<std::int16_t>(value); // cut, as KF does; never negative
        };
        map(k) = MapEntry{channel(0), channel(1), channel(2)};
    }
    return map;
}

} // namespace

bool LooksLikeKallesFraktaler(std::string_view bytes)
{
    // `Key: value` lines from the first on, one of them `Colors:` and a digit.
    TextLineCursor lines(bytes.substr(0, 16384));
    std::string_view line;
    while (lines.next(line) && lines.lineNumber() <= 64) {
        const std::string_view text = TrimBlanks(line);
        if (text.empty())
            continue;
        if (!IsKeyLine(text))
            return false;
        if (text.starts_with(kColorsKey)) {
            const std::string_view list = TrimBlanks(text.substr(kColorsKey.size()));
            return !list.empty() && IsDigit(list.front());
        }
    }
    return false;
}

GradientsResult ReadKallesFraktaler(std::string_view bytes)
{
    TextLineCursor lines(bytes);
    std::string_view line;
    while (lines.next(line)) {
        const std::string_view text = TrimBlanks(line);
        if (!text.starts_with(kColorsKey))
            continue;
        std::vector<std::int16_t> components;
        if (auto reason = ParseComponents(text.substr(kColorsKey.size()), lines.lineNumber(), components))
            return GradientsResult::Refusal(lines.lineNumber(), std::move(*reason));
        GradientsResult result;
        result.gradients.push_back(NamedGradient{std::string(), Spread(components), 0});
        return result;
    }
    return GradientsResult::Refusal(
        0,
        QT_TRANSLATE_NOOP(
            "formats", "Il file non contiene la riga \"Colors:\" con i colori della tavolozza di Kalles Fraktaler."));
}

std::string KallesFraktalerText(const MapTableType& map, std::span<const PositionedKey> /*keys*/,
                                std::string_view /*name*/)
{
    std::string text = "Colors: ";
    for (int k = 1; k <= kMapEntries; ++k) {
        const MapEntry& e = map(k);
        for (std::int16_t c : {e.R, e.G, e.B})
            text += std::to_string(EightBit(c)) + ',';
    }
    return text + "\r\n";
}

} // namespace sfumatrix::formats
