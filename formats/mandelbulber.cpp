#include "mandelbulber.h"

#include "core_text.h"

#include "eight_bit.h"
#include "text_line_cursor.h"
#include "text_scan.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace sfumatrix::formats {

namespace {

constexpr int kEnd = 10000;
// Far more stops than a gradient editor makes; more is a broken file.
constexpr std::size_t kMaxStops = 65536;
constexpr std::string_view kGradientSuffix = "_gradient";
// The mark of the one line Mandelbulber's gradient editor saves and loads.
constexpr std::string_view kOneLinePrefix = "[gradient]";

// The line's number, for the sentences below that name it ("La riga %1").
std::string Line(std::int64_t lineNumber) { return std::to_string(lineNumber); }

const i18n::CorePattern kNotAPosition{
    "formats",
    QT_TRANSLATE_NOOP("formats",
                      "La riga %1: \"%2\" non è una posizione del gradiente, un numero intero da 0 a 10000."),
    {2}};
const i18n::CorePattern kOverColours{"formats",
                                     QT_TRANSLATE_NOOP("formats", "La riga %1 porta il gradiente oltre 65536 colori.")};
const i18n::CorePattern kNotAColour{
    "formats",
    QT_TRANSLATE_NOOP("formats", "La riga %1: \"%2\" non è un colore del gradiente, sei cifre esadecimali rrggbb."),
    {2}};
const i18n::CorePattern kPositionWithoutColour{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1 dà una posizione del gradiente senza il suo colore.")};
const i18n::CorePattern kAfterEnd{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1 segue il ; che chiude il gradiente della riga %2.")};
const i18n::CorePattern kGoesOn{"formats",
                                QT_TRANSLATE_NOOP("formats", "La riga %1 continua dopo il ; che chiude il gradiente.")};
const i18n::CorePattern kEmptyGradient{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1 dà il gradiente %2 senza nessun colore."), {2}};

bool IsHexColour(std::string_view word)
{
    return word.size() == 6 && std::all_of(word.begin(), word.end(), [](char c) { return HexValue(c) >= 0; });
}

bool IsWholeNumber(std::string_view word)
{
    return !word.empty() && std::all_of(word.begin(), word.end(), IsDigit);
}

// Single precision throughout, as Mandelbulber places its stops, samples its
// entries and mixes them; double would put some entries 1 higher or lower.
float PlaceOf(int position) { return static_cast<float>(position) / static_cast<float>(kEnd); }

// x = i * (1/255) for i = entry - 1, the step 1/255 rounded to a float first:
// not i / 255, which differs in the last bit for some i.
float SampleOf(int entry)
{
    const float step = 1.0f / 255.0f;
    return static_cast<float>(entry - 1) * step;
}

// One channel of the segment p1..p2 at x, every step a float:
//   d = (x - p1) / (p2 - p1);  int(float(c1) * (1.0f - d) + float(c2) * d)
// truncated towards zero (built without contraction, so no fused multiply-add).
std::int16_t SegmentChannel(float x, float p1, float p2, int c1, int c2)
{
    if (p1 == p2)
        return static_cast<std::int16_t>(c1);
    const float d = (x - p1) / (p2 - p1);
    const float value = static_cast<float>(c1) * (1.0f - d) + static_cast<float>(c2) * d;
    return static_cast<std::int16_t>(std::clamp(static_cast<int>(value), 0, 255));
}

struct Stop {
    int position = 0;
    MapEntry colour;
};

// The stops of one gradient as its words come, pairs of position and colour.
class StopList {
public:
    std::optional<std::string> add(std::string_view word, std::int64_t line)
    {
        if (!pendingPosition_) {
            if (!IsWholeNumber(word) || word.size() > 5 || std::stoi(std::string(word)) > kEnd)
                return kNotAPosition({Line(line), word.substr(0, 40)});
            if (stops_.size() == kMaxStops)
                return kOverColours({Line(line)});
            pendingPosition_ = std::stoi(std::string(word));
            pendingLine_ = line;
            return std::nullopt;
        }
        if (!IsHexColour(word))
            return kNotAColour({Line(line), word.substr(0, 40)});
        auto byte = [&](std::size_t i) {
            return static_cast<std::int16_t>(16 * HexValue(word[i]) + HexValue(word[i + 1]));
        };
        stops_.push_back(Stop{*pendingPosition_, MapEntry{byte(0), byte(2), byte(4)}});
        pendingPosition_.reset();
        return std::nullopt;
    }

    // The reason the list is incomplete, if it is.
    std::optional<std::string> unfinished() const
    {
        if (pendingPosition_)
            return kPositionWithoutColour({Line(pendingLine_)});
        return std::nullopt;
    }

    // The line of the position that still waits for its colour.
    std::int64_t pendingLine() const { return pendingLine_; }

    bool empty() const { return stops_.empty(); }

    MapTableType map() const
    {
        std::vector<Stop> sorted = stops_;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const Stop& a, const Stop& b) { return a.position < b.position; });
        // The first colour again at the end, before any stop of the file there.
        const auto end = std::find_if(sorted.begin(), sorted.end(),
                                      [](const Stop& s) { return s.position == kEnd; });
        sorted.insert(end, Stop{kEnd, stops_.front().colour});

        MapTableType map;
        std::size_t segment = 0; // the first segment whose right end reaches x
        for (int k = 1; k <= kMapEntries; ++k) {
            const float x = SampleOf(k);
            if (x < PlaceOf(sorted.front().position)) {
                map(k) = sorted.front().colour;
                continue;
            }
            while (PlaceOf(sorted[segment + 1].position) < x)
                ++segment; // the closing stop at 1 ends the walk
            const Stop& a = sorted[segment];
            const Stop& b = sorted[segment + 1];
            const float p1 = PlaceOf(a.position);
            const float p2 = PlaceOf(b.position);
            map(k) = MapEntry{SegmentChannel(x, p1, p2, a.colour.R, b.colour.R),
                              SegmentChannel(x, p1, p2, a.colour.G, b.colour.G),
                              SegmentChannel(x, p1, p2, a.colour.B, b.colour.B)};
        }
        return map;
    }

private:
    std::vector<Stop> stops_;
    std::optional<int> pendingPosition_;
    std::int64_t pendingLine_ = 0;
};

// The words of `text` into the list; the reason of a refusal, if any.
std::optional<std::string> AddWords(StopList& list, std::string_view text, std::int64_t line)
{
    for (std::string_view word = TakeWord(text); !word.empty(); word = TakeWord(text))
        if (auto reason = list.add(word, line))
            return reason;
    return std::nullopt;
}

bool IsCommentOrBlank(std::string_view text) { return text.empty() || text.front() == '#'; }

bool IsSection(std::string_view text) { return text.front() == '[' && text.back() == ']'; }

bool IsParameterName(std::string_view word)
{
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    });
}

// A lone stop list: every word up to a ';', over any number of lines.
GradientsResult ReadStopList(std::string_view bytes)
{
    TextLineCursor lines(bytes);
    std::string_view line;
    StopList list;
    std::int64_t endLine = 0; // the line of the closing ';'
    while (lines.next(line)) {
        std::string_view text = TrimBlanks(line);
        if (IsCommentOrBlank(text))
            continue;
        if (endLine != 0)
            return GradientsResult::Refusal(lines.lineNumber(),
                                            kAfterEnd({Line(lines.lineNumber()), std::to_string(endLine)}));
        const std::size_t semicolon = text.find(';');
        if (semicolon != std::string_view::npos) {
            if (!TrimBlanks(text.substr(semicolon + 1)).empty())
                return GradientsResult::Refusal(lines.lineNumber(), kGoesOn({Line(lines.lineNumber())}));
            text = text.substr(0, semicolon);
            endLine = lines.lineNumber();
        }
        if (auto reason = AddWords(list, text, lines.lineNumber()))
            return GradientsResult::Refusal(lines.lineNumber(), std::move(*reason));
    }
    if (auto reason = list.unfinished())
        return GradientsResult::Refusal(list.pendingLine(), std::move(*reason));
    if (list.empty())
        return GradientsResult::Refusal(
            0, QT_TRANSLATE_NOOP("formats", "Il file non contiene nessun colore del gradiente."));
    GradientsResult result;
    result.gradients.push_back(NamedGradient{std::string(), list.map(), 1});
    return result;
}

// Mandelbulber's own gradient file: its first line, "[gradient] POS HEX ...".
// Mandelbulber reads no further, so neither does this.
GradientsResult ReadOneLine(std::string_view bytes)
{
    TextLineCursor lines(bytes);
    std::string_view line;
    while (lines.next(line)) {
        std::string_view text = TrimBlanks(line);
        if (IsCommentOrBlank(text))
            continue;
        text.remove_prefix(kOneLinePrefix.size());
        const std::int64_t lineNumber = lines.lineNumber();
        const std::size_t semicolon = text.find(';');
        if (semicolon != std::string_view::npos && !TrimBlanks(text.substr(semicolon + 1)).empty())
            return GradientsResult::Refusal(lineNumber, kGoesOn({Line(lineNumber)}));
        StopList list;
        if (auto reason = AddWords(list, text.substr(0, semicolon), lineNumber))
            return GradientsResult::Refusal(lineNumber, std::move(*reason));
        if (auto reason = list.unfinished())
            return GradientsResult::Refusal(lineNumber, std::move(*reason));
        if (list.empty())
            break;
        GradientsResult result;
        result.gradients.push_back(NamedGradient{std::string(), list.map(), 1});
        return result;
    }
    return GradientsResult::Refusal(0, QT_TRANSLATE_NOOP("formats", "Il file non contiene nessun colore del gradiente."));
}

// A .fract settings file: each `..._gradient` parameter is a gradient.
GradientsResult ReadSettings(std::string_view bytes)
{
    TextLineCursor lines(bytes);
    std::string_view line;
    GradientsResult result;
    while (lines.next(line)) {
        std::string_view text = TrimBlanks(line);
        if (IsCommentOrBlank(text) || IsSection(text))
            continue;
        const std::string_view name = TakeWord(text);
        if (!name.ends_with(kGradientSuffix))
            continue;
        const std::int64_t lineNumber = lines.lineNumber();
        if (result.gradients.size() == kMostGradients)
            return GradientsResult::Refusal(lineNumber, TooManyGradientsAtLine(lineNumber));
        StopList list;
        if (auto reason = AddWords(list, text.substr(0, text.find(';')), lineNumber))
            return GradientsResult::Refusal(lineNumber, std::move(*reason));
        if (auto reason = list.unfinished())
            return GradientsResult::Refusal(lineNumber, std::move(*reason));
        if (list.empty())
            return GradientsResult::Refusal(lineNumber, kEmptyGradient({Line(lineNumber), name}));
        result.gradients.push_back(NamedGradient{std::string(name), list.map(), 1});
    }
    if (result.gradients.empty())
        return GradientsResult::Refusal(0, QT_TRANSLATE_NOOP("formats", "Il file non contiene nessun gradiente: nessun "
                                                                        "parametro il cui nome finisce in _gradient."));
    return result;
}

// The first line that is neither blank nor a comment.
std::string_view FirstTextLine(std::string_view bytes)
{
    TextLineCursor lines(bytes);
    std::string_view line;
    while (lines.next(line)) {
        const std::string_view text = TrimBlanks(line);
        if (!IsCommentOrBlank(text))
            return text;
    }
    return {};
}

bool IsOneLine(std::string_view text) { return text.starts_with(kOneLinePrefix); }

bool StartsAStopList(std::string_view text)
{
    const std::string_view position = TakeWord(text);
    std::string_view colour = TakeWord(text);
    if (colour.ends_with(';'))
        colour.remove_suffix(1);
    return IsWholeNumber(position) && IsHexColour(colour);
}

} // namespace

bool LooksLikeMandelbulber(std::string_view bytes)
{
    std::string_view text = FirstTextLine(bytes.substr(0, 4096));
    if (text.empty() || text.find('{') != std::string_view::npos)
        return false;
    if (IsSection(text) || IsOneLine(text) || StartsAStopList(text))
        return true;
    return IsParameterName(TakeWord(text)) && !text.empty() && text.back() == ';';
}

GradientsResult ReadMandelbulber(std::string_view bytes)
{
    const std::string_view first = FirstTextLine(bytes);
    if (IsOneLine(first))
        return ReadOneLine(bytes);
    if (!first.empty() && IsDigit(first.front()))
        return ReadStopList(bytes);
    return ReadSettings(bytes);
}

bool MandelbulberCanHold(const MapTableType& map)
{
    const MapEntry& first = map(1);
    const MapEntry& last = map(kMapEntries);
    return EightBit(first.R) == EightBit(last.R) && EightBit(first.G) == EightBit(last.G)
        && EightBit(first.B) == EightBit(last.B);
}

std::string MandelbulberText(const MapTableType& map, std::span<const PositionedKey> /*keys*/,
                             std::string_view /*name*/)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    auto hex = [](int r, int g, int b) {
        std::string text;
        for (int c : {r, g, b}) {
            text += kDigits[c >> 4];
            text += kDigits[c & 15];
        }
        return text;
    };
    std::string text = std::string(kOneLinePrefix) + " 0 " + hex(EightBit(map(1).R), EightBit(map(1).G), EightBit(map(1).B));
    // Half-widths to try around an entry's place: the sample then falls near the
    // middle of a segment from the colour c to c + 1 and is cut back to c. The
    // search also settles 255 to 255, whose mix may land a hair below 255.
    static constexpr int kHalfWidths[] = {10, 9, 11, 8, 12, 7, 13, 6, 14, 5, 15};
    for (int k = 2; k < kMapEntries; ++k) {
        const float x = SampleOf(k);
        int at = static_cast<int>(x * static_cast<float>(kEnd));
        while (at < kEnd && PlaceOf(at + 1) <= x)
            ++at;
        while (PlaceOf(at) > x)
            --at;
        int chosen = 0;
        for (int m : kHalfWidths) {
            const float p1 = PlaceOf(at - m);
            const float p2 = PlaceOf(at + m);
            bool exact = true;
            for (int c = 0; c <= 255 && exact; ++c)
                exact = SegmentChannel(x, p1, p2, c, std::min(c + 1, 255)) == c;
            if (exact) {
                chosen = m;
                break;
            }
        }
        if (chosen == 0)
            throw std::logic_error("no Mandelbulber stop pair samples back exactly");
        const MapEntry& e = map(k);
        const int r = EightBit(e.R), g = EightBit(e.G), b = EightBit(e.B);
        text += ' ' + std::to_string(at - chosen) + ' ' + hex(r, g, b);
        text += ' ' + std::to_string(at + chosen) + ' '
            + hex(std::min(r + 1, 255), std::min(g + 1, 255), std::min(b + 1, 255));
    }
    return text + '\n';
}

} // namespace sfumatrix::formats
