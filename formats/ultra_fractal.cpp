#include "ultra_fractal.h"

#include "eight_bit.h"
#include "text_line_cursor.h"
#include "text_scan.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace sfumatrix::formats {

namespace {

constexpr int kPlaces = 400;
constexpr std::int64_t kMaxColour = 16777215;

// The entry that place I (0..399) lands on: round(I * 255 / 399) + 1. The
// quotient is I * 85 / 133 with an odd denominator, so it is never a half.
int EntryOfPlace(std::int64_t place) { return static_cast<int>((place * 510 + 399) / 798) + 1; }

// The line's number, for the sentences below that name it ("La riga %1").
std::string Line(std::int64_t lineNumber) { return std::to_string(lineNumber); }

const i18n::CorePattern kSmoothValue{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1: smooth vale \"%2\", ma può valere solo yes o no."), {2}};
const i18n::CorePattern kIndexWithoutColour{"formats",
                                            QT_TRANSLATE_NOOP("formats", "La riga %1 dà un index senza il suo color.")};
const i18n::CorePattern kIndexNotWhole{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1: l'index \"%2\" non è un numero intero."), {2}};
const i18n::CorePattern kColourNotWhole{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1: il color \"%2\" non è un numero intero."), {2}};
const i18n::CorePattern kColourOutside{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1 dà il color %2, fuori dall'intervallo da 0 a 16777215."), {2}};
const i18n::CorePattern kColourWithoutIndex{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1 dà un color senza l'index che lo colloca.")};
const i18n::CorePattern kNoColour{
    "formats",
    QT_TRANSLATE_NOOP("formats", "La riga %1 apre un gradiente che fino alla riga %2 non dà nessun colore.")};
const i18n::CorePattern kOpenQuote{"formats",
                                   QT_TRANSLATE_NOOP("formats", "La riga %1 apre delle virgolette che non chiude.")};
const i18n::CorePattern kUnclosedEntry{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1 apre la voce \"%2\", che non si chiude con }."), {2}};
const i18n::CorePattern kEntryInEntry{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1 apre una voce dentro la voce \"%2\": manca una }."), {2}};
const i18n::CorePattern kCloseUnopened{"formats",
                                       QT_TRANSLATE_NOOP("formats", "La riga %1 chiude con } una voce mai aperta.")};
const i18n::CorePattern kOneSkipped{"formats",
                                    QT_TRANSLATE_NOOP("formats", "%1 voce senza gradiente è stata saltata.")};
const i18n::CorePattern kSkipped{"formats",
                                 QT_TRANSLATE_NOOP("formats", "%1 voci senza gradiente sono state saltate.")};

bool SameWord(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

std::optional<std::int64_t> IntegerOf(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A whole number of any length, modulo 400 (0..399): an index may be far
// outside the gradient and still name a place on it.
std::optional<std::int64_t> PlaceOfIndex(std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    std::int64_t place = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        place = (place * 10 + (c - '0')) % kPlaces;
    }
    return negative ? (kPlaces - place) % kPlaces : place;
}

// The words of the file, braces on their own, comments left out. A quoted
// stretch ("...") belongs to its word whatever it holds.
struct Token {
    enum class Kind { Word, Open, Close, End, OpenQuote };
    Kind kind = Kind::End;
    std::string_view text;
    std::int64_t line = 0;
};

class Tokens {
public:
    explicit Tokens(std::string_view bytes) : lines_(bytes) {}

    Token next()
    {
        for (;;) {
            while (!rest_.empty() && IsBlank(rest_.front()))
                rest_.remove_prefix(1);
            if (rest_.empty() || rest_.front() == ';') {
                if (!lines_.next(rest_))
                    return Token{Token::Kind::End, {}, lines_.lineNumber()};
                continue;
            }
            const std::int64_t line = lines_.lineNumber();
            if (rest_.front() == '{' || rest_.front() == '}') {
                const Token brace{rest_.front() == '{' ? Token::Kind::Open : Token::Kind::Close,
                                  rest_.substr(0, 1), line};
                rest_.remove_prefix(1);
                return brace;
            }
            std::size_t end = 0;
            while (end < rest_.size() && !IsBlank(rest_[end]) && rest_[end] != ';'
                   && rest_[end] != '{' && rest_[end] != '}') {
                if (rest_[end] == '"') {
                    const std::size_t close = rest_.find('"', end + 1);
                    if (close == std::string_view::npos)
                        return Token{Token::Kind::OpenQuote, rest_, line};
                    end = close;
                }
                ++end;
            }
            const Token word{Token::Kind::Word, rest_.substr(0, end), line};
            rest_.remove_prefix(end);
            return word;
        }
    }

private:
    TextLineCursor lines_;
    std::string_view rest_;
};

struct Entry {
    std::string name;
    std::int64_t line = 0;
    bool hasGradient = false;
    std::int64_t gradientLine = 0;
    std::optional<std::string> title;
    bool smooth = false;
    std::array<std::optional<MapEntry>, kMapEntries> keys{}; // keys[e - 1]: the colour on entry e
    bool anyKey = false;
    std::optional<std::int64_t> pendingPlace; // an index still waiting for its colour
    std::int64_t pendingLine = 0;
};

// c1 + (c2 - c1) * s, s = j / L (linear) or its smooth ease j^2 (3L - 2j) / L^3,
// rounded half up. Whole-number arithmetic, so every entry is exact.
std::int16_t Between(std::int64_t c1, std::int64_t c2, std::int64_t j, std::int64_t length, bool smooth)
{
    const std::int64_t den = smooth ? length * length * length : length;
    const std::int64_t num = smooth ? c1 * den + (c2 - c1) * j * j * (3 * length - 2 * j)
                                    : c1 * den + (c2 - c1) * j;
    return static_cast<std::int16_t>((2 * num + den) / (2 * den)); // num >= 0: a mix of two bytes
}

MapTableType MapOf(const Entry& entry)
{
    std::array<int, kMapEntries> occupied{};
    int count = 0;
    for (int e = 1; e <= kMapEntries; ++e)
        if (entry.keys[static_cast<std::size_t>(e - 1)])
            occupied[static_cast<std::size_t>(count++)] = e;
    MapTableType map;
    for (int i = 0; i < count; ++i) {
        const int from = occupied[static_cast<std::size_t>(i)];
        // The segment to the next key; the last one wraps round to the first
        // (with a single key, all the way round to itself).
        const int to = i + 1 < count ? occupied[static_cast<std::size_t>(i + 1)]
                                     : occupied[0] + kMapEntries;
        const MapEntry& a = *entry.keys[static_cast<std::size_t>(from - 1)];
        const MapEntry& b = *entry.keys[static_cast<std::size_t>((to - 1) % kMapEntries)];
        const int length = to - from;
        for (int j = 0; j < length; ++j) {
            MapEntry& out = map((from - 1 + j) % kMapEntries + 1);
            out.R = Between(a.R, b.R, j, length, entry.smooth);
            out.G = Between(a.G, b.G, j, length, entry.smooth);
            out.B = Between(a.B, b.B, j, length, entry.smooth);
        }
    }
    return map;
}

// Reads one key=value word of the gradient section into the entry; returns
// the refusal, if any, at the line it names.
std::optional<ImportFailure> TakeGradientKey(Entry& entry, std::string_view word, std::int64_t line)
{
    const std::size_t equals = word.find('=');
    const std::string_view key = word.substr(0, equals);
    const std::string_view value = word.substr(equals + 1);
    if (SameWord(key, "title")) {
        std::string_view title = value;
        if (title.size() >= 2 && title.front() == '"' && title.back() == '"')
            title = title.substr(1, title.size() - 2);
        entry.title = std::string(title);
    } else if (SameWord(key, "smooth")) {
        if (SameWord(value, "yes"))
            entry.smooth = true;
        else if (SameWord(value, "no"))
            entry.smooth = false;
        else
            return ImportFailure{line, kSmoothValue({Line(line), value.substr(0, 40)})};
    } else if (SameWord(key, "index")) {
        if (entry.pendingPlace)
            return ImportFailure{entry.pendingLine, kIndexWithoutColour({Line(entry.pendingLine)})};
        const std::optional<std::int64_t> place = PlaceOfIndex(value);
        if (!place)
            return ImportFailure{line, kIndexNotWhole({Line(line), value.substr(0, 40)})};
        entry.pendingPlace = place;
        entry.pendingLine = line;
    } else if (SameWord(key, "color")) {
        const std::optional<std::int64_t> colour = IntegerOf(value);
        if (!colour)
            return ImportFailure{line, kColourNotWhole({Line(line), value.substr(0, 40)})};
        if (*colour < 0 || *colour > kMaxColour)
            return ImportFailure{line, kColourOutside({Line(line), value})};
        if (!entry.pendingPlace)
            return ImportFailure{line, kColourWithoutIndex({Line(line)})};
        entry.keys[static_cast<std::size_t>(EntryOfPlace(*entry.pendingPlace) - 1)]
            = MapEntry{static_cast<std::int16_t>(*colour & 0xFF), static_cast<std::int16_t>((*colour >> 8) & 0xFF),
                       static_cast<std::int16_t>(*colour >> 16)};
        entry.anyKey = true;
        entry.pendingPlace.reset();
    }
    return std::nullopt;
}

// The end of an entry: its gradient, if it has one, joins the result;
// otherwise the refusal, naming its line.
std::optional<ImportFailure> FinishEntry(Entry& entry, std::int64_t closeLine, GradientsResult& result)
{
    if (!entry.hasGradient)
        return std::nullopt;
    if (entry.pendingPlace)
        return ImportFailure{entry.pendingLine, kIndexWithoutColour({Line(entry.pendingLine)})};
    if (!entry.anyKey)
        return ImportFailure{entry.gradientLine, kNoColour({Line(entry.gradientLine), std::to_string(closeLine)})};
    if (result.gradients.size() == kMostGradients)
        return ImportFailure{entry.gradientLine, TooManyGradientsAtLine(entry.gradientLine)};
    result.gradients.push_back(NamedGradient{entry.title ? *entry.title : entry.name, MapOf(entry), 0});
    return std::nullopt;
}

} // namespace

bool LooksLikeUltraFractal(std::string_view bytes)
{
    // The first line that is neither blank nor a comment opens an entry,
    // `name {`. A name starting with '#' or '[' or a first word ending in ':'
    // is how the other fractal formats start.
    TextLineCursor lines(bytes.substr(0, 4096));
    std::string_view line;
    while (lines.next(line)) {
        const std::string_view text = TrimBlanks(line.substr(0, line.find(';')));
        if (text.empty())
            continue;
        if (text.back() != '{')
            return false;
        std::string_view name = TrimBlanks(text.substr(0, text.size() - 1));
        if (name.empty() || name.front() == '#' || name.front() == '['
            || name.find_first_of("{}\"") != std::string_view::npos)
            return false;
        return !TakeWord(name).ends_with(':');
    }
    return false;
}

GradientsResult ReadUltraFractal(std::string_view bytes)
{
    GradientsResult result;
    Tokens tokens(bytes);
    std::optional<Entry> entry;
    std::string pendingName;
    std::string section;
    std::int64_t skipped = 0;
    for (;;) {
        const Token token = tokens.next();
        switch (token.kind) {
        case Token::Kind::OpenQuote:
            return GradientsResult::Refusal(token.line, kOpenQuote({Line(token.line)}));
        case Token::Kind::End:
            if (entry)
                return GradientsResult::Refusal(entry->line, kUnclosedEntry({Line(entry->line), entry->name}));
            if (result.gradients.empty())
                return GradientsResult::Refusal(
                    0, QT_TRANSLATE_NOOP("formats", "Il file non contiene nessun gradiente di Ultra Fractal: nessuna "
                                                    "voce ha una sezione gradient:."));
            if (skipped > 0)
                result.warnings.push_back((skipped == 1 ? kOneSkipped : kSkipped)({std::to_string(skipped)}));
            return result;
        case Token::Kind::Open:
            if (entry)
                return GradientsResult::Refusal(token.line, kEntryInEntry({Line(token.line), entry->name}));
            entry.emplace();
            entry->name = pendingName;
            entry->line = token.line;
            pendingName.clear();
            section.clear();
            break;
        case Token::Kind::Close:
            if (!entry)
                return GradientsResult::Refusal(token.line, kCloseUnopened({Line(token.line)}));
            if (auto failure = FinishEntry(*entry, token.line, result))
                return GradientsResult::Refusal(failure->lineNumber, std::move(failure->reason));
            if (!entry->hasGradient)
                ++skipped;
            entry.reset();
            break;
        case Token::Kind::Word:
            if (!entry) {
                // Words before a `{` name the entry; the name is short, so a
                // long run of stray words keeps only its last one.
                if (!pendingName.empty() && pendingName.size() + token.text.size() < 256)
                    pendingName += ' ';
                else
                    pendingName.clear();
                pendingName += token.text;
                break;
            }
            if (token.text.back() == ':' && token.text.find('=') == std::string_view::npos) {
                if (SameWord(section, "gradient") && entry->pendingPlace)
                    return GradientsResult::Refusal(entry->pendingLine,
                                                    kIndexWithoutColour({Line(entry->pendingLine)}));
                section = std::string(token.text.substr(0, token.text.size() - 1));
                if (SameWord(section, "gradient") && !entry->hasGradient) {
                    entry->hasGradient = true;
                    entry->gradientLine = token.line;
                }
                break;
            }
            if (SameWord(section, "gradient") && token.text.find('=') != std::string_view::npos)
                if (auto failure = TakeGradientKey(*entry, token.text, token.line))
                    return GradientsResult::Refusal(failure->lineNumber, std::move(failure->reason));
            break;
        }
    }
}

std::string UltraFractalText(const MapTableType& /*map*/, std::span<const PositionedKey> keys,
                             std::string_view name)
{
    if (!ArePositionsValid(keys))
        throw std::invalid_argument("an Ultra Fractal gradient needs a valid positioned key list");
    // The smallest place of each entry; 399 places over 255 steps leave none without.
    std::array<int, kMapEntries + 1> placeOf{};
    placeOf.fill(-1);
    for (int place = kPlaces - 1; place >= 0; --place)
        placeOf[static_cast<std::size_t>(EntryOfPlace(place))] = place;

    std::string entryName;
    std::string title;
    for (char c : name) {
        const bool breaksWord = IsBlank(c) || c == '\r' || c == '\n' || c == '{' || c == '}'
            || c == ';' || c == '"' || c == ':' || c == '=';
        entryName += breaksWord ? '_' : c;
        title += (c == '"') ? '\'' : (c == '\r' || c == '\n') ? ' ' : c;
    }
    if (entryName.empty())
        entryName = "Sfumatrix";
    std::string text = entryName + " {\ngradient:\n  title=\"" + title + "\" smooth=no\n";
    for (const PositionedKey& key : keys) {
        const std::int64_t colour
            = EightBit(key.R) + 256 * EightBit(key.G) + 65536 * static_cast<std::int64_t>(EightBit(key.B));
        text += "  index=" + std::to_string(placeOf[static_cast<std::size_t>(key.position)])
            + " color=" + std::to_string(colour) + '\n';
    }
    return text + "}\n";
}

} // namespace sfumatrix::formats
