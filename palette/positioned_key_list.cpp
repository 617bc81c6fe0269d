/*
 * Reads and writes the positioned key list text. ReadPositionedKeyList takes the text line by
 * line, refuses any control byte, and reads the leading numbers and the optional segment kind
 * words. It refuses the whole list at the first broken rule, with an Italian message naming the
 * line. The checks on key count, last position and last kind need every line, so they run after
 * the loop. PositionedKeyListText writes keys back in the same line form.
 */
#include "positioned_key_list.h"

#include "core_text.h"

#include "map_line_splitter.h"
#include "map_reader.h"
#include "text_lines.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace sfumatrix {

namespace {

// The first four numbers of a line, a number being a run of digits 0-9;
// values past the ceiling are held at it. `rest`, when given, receives what
// follows the fourth number.
std::vector<std::int64_t> LeadingNumbers(std::string_view line, std::string_view* rest = nullptr)
{
    std::vector<std::int64_t> numbers;
    bool inNumber = false;
    std::int64_t value = 0;
    // Running one index past the end, with a space as the sentinel, closes a number that ends the
    // line; the loop stops as soon as four numbers are in.
    for (std::size_t i = 0; i <= line.size() && numbers.size() < 4; ++i) {
        const char c = i < line.size() ? line[i] : ' ';
        if (c >= '0' && c <= '9') {
            inNumber = true;
            // value * 10 + d exceeds kNumberCeiling exactly when value > (kNumberCeiling - d) / 10
            // in integer division, so the test comes before the multiply and a long digit run
            // cannot overflow; once at the ceiling, the value stays there.
            value = value > (kNumberCeiling - (c - '0')) / 10 ? kNumberCeiling : value * 10 + (c - '0');
        } else if (inNumber) {
            numbers.push_back(value);
            inNumber = false;
            value = 0;
            // rest begins at the byte that ended the fourth number and is empty when that number
            // ends the line; with fewer than four numbers, rest is left untouched.
            if (numbers.size() == 4 && rest)
                *rest = line.substr(std::min(i, line.size()));
        }
    }
    return numbers;
}

// The words of a text, split at spaces and tabs.
std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    // Runs of spaces and tabs separate words, so leading, trailing or doubled separators make no
    // empty words.
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t')
            ++i;
        if (i > start)
            words.push_back(text.substr(start, i - start));
    }
    return words;
}

// Exact, case-sensitive match. The caller casts the index straight to SegmentSpace or
// SegmentBlend, so each word list must be in its enum's order.
template <std::size_t N>
std::optional<std::size_t> WordIndex(const std::array<std::string_view, N>& words, std::string_view word)
{
    for (std::size_t i = 0; i < N; ++i)
        if (words[i] == word)
            return i;
    return std::nullopt;
}

// The fewest digits that read back as the same double.
std::string Shortest(double value)
{
    // std::to_chars with no format gives the shortest form that reads back to the same double,
    // e.g. "0.25"; if it fails, the default midpoint 0.5 is written.
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("0.5");
}

PositionedKeyListResult Refuse(std::int64_t lineNumber, std::string reason)
{
    PositionedKeyListResult result;
    result.failure = PositionedKeyListFailure{lineNumber, std::move(reason)};
    return result;
}

// The line's number, for the sentences below that name it ("La riga %1").
std::string Line(std::int64_t lineNumber) { return std::to_string(lineNumber); }

const i18n::CorePattern kTooLarge{
    "palette", QT_TRANSLATE_NOOP("palette", "Il file è troppo grande per essere un elenco di colori chiave.")};
const i18n::CorePattern kNotText{"palette",
                                 QT_TRANSLATE_NOOP("palette", "La riga %1 contiene byte che non sono testo.")};
const i18n::CorePattern kNoEntry{
    "palette", QT_TRANSLATE_NOOP("palette", "La riga %1 non indica la voce del colore chiave (R G B VOCE).")};
const i18n::CorePattern kComponentAbove{"palette",
                                        QT_TRANSLATE_NOOP("palette", "La riga %1 contiene un componente oltre %2.")};
const i18n::CorePattern kEntryOutside{
    "palette", QT_TRANSLATE_NOOP("palette", "La riga %1 indica una voce fuori dall'intervallo da 1 a 256.")};
const i18n::CorePattern kKey257{
    "palette",
    QT_TRANSLATE_NOOP(
        "palette", "La riga %1 contiene il colore chiave numero 257: i colori chiave possono essere al massimo 256.")};
const i18n::CorePattern kFirstAtOne{
    "palette", QT_TRANSLATE_NOOP("palette", "La riga %1 contiene il primo colore chiave, che va alla voce 1.")};
const i18n::CorePattern kEntryNotAfter{
    "palette", QT_TRANSLATE_NOOP(
                   "palette", "La riga %1 indica la voce %2, che non segue la voce %3 del colore chiave precedente.")};
const i18n::CorePattern kOneKey{
    "palette",
    QT_TRANSLATE_NOOP("palette", "Il file contiene %1 colore chiave: per generare il file *.map ne servono almeno 2.")};
const i18n::CorePattern kFewKeys{
    "palette",
    QT_TRANSLATE_NOOP("palette", "Il file contiene %1 colori chiave: per generare il file *.map ne servono almeno 2.")};
const i18n::CorePattern kUnknownBlend{
    "palette",
    QT_TRANSLATE_NOOP("palette", "La riga %1 indica lo spazio di colore %2 senza una fusione nota: servono linear, "
                                 "curved, sine, sphere-increasing, sphere-decreasing o step."),
    {2}};
const i18n::CorePattern kMidpoint{
    "palette",
    QT_TRANSLATE_NOOP("palette", "La riga %1 indica il punto medio \"%2\": deve essere un numero con il punto "
                                 "decimale, tra 0 e 1 esclusi."),
    {2}};
const i18n::CorePattern kAfterKind{
    "palette",
    QT_TRANSLATE_NOOP("palette", "La riga %1 continua con \"%2\" dopo il punto medio (R G B VOCE SPAZIO FUSIONE "
                                 "PUNTOMEDIO)."),
    {2}};
const i18n::CorePattern kKindOnLast{
    "palette", QT_TRANSLATE_NOOP("palette", "La riga %1 dà un'interpolazione all'ultimo colore chiave, che non "
                                            "apre alcun segmento.")};
const i18n::CorePattern kLastAt256{
    "palette", QT_TRANSLATE_NOOP("palette", "La riga %1 contiene l'ultimo colore chiave, che va alla voce 256.")};

} // namespace

PositionedKeyListResult ReadPositionedKeyList(std::string_view text,
                                              const std::function<void(std::int64_t)>& onSkipped)
{
    // The size test comes first, so an oversized text is refused before it is split into lines.
    if (text.size() > kMaxPositionedKeyListBytes)
        return Refuse(0, kTooLarge({}));
    PositionedKeyListResult result;
    // lineOf and kindGiven run parallel to result.keys, so the checks after the loop can name the
    // last key's line and see whether that line carried kind words.
    std::vector<std::int64_t> lineOf;
    std::vector<bool> kindGiven;
    std::int64_t lineNumber = 0;
    // Every line SplitTextLines yields is counted, skipped or not, so the numbers in messages
    // follow the lines of the text.
    for (const std::string& line : SplitTextLines(text)) {
        ++lineNumber;
        // The whole line is checked before any number is read, so a control byte refuses the list
        // even on a line that would be skipped.
        for (char c : line)
            if (MapLineSplitter::IsNotText(c))
                return Refuse(lineNumber, kNotText({Line(lineNumber)}));
        std::string_view rest;
        const std::vector<std::int64_t> numbers = LeadingNumbers(line, &rest);
        // A line with no more than two numbers is passed over, e.g. a heading. Three numbers
        // without a fourth are taken as a key with no entry and refuse the list.
        if (numbers.size() < 3) {
            if (onSkipped)
                onSkipped(lineNumber);
            continue;
        }
        if (numbers.size() < 4)
            return Refuse(lineNumber, kNoEntry({Line(lineNumber)}));
        // Components are checked against 32767 before the cast to int16; digits give no negatives.
        for (int c = 0; c < 3; ++c)
            if (numbers[static_cast<std::size_t>(c)] > kMaxLoadedComponent)
                return Refuse(lineNumber, kComponentAbove({Line(lineNumber), std::to_string(kMaxLoadedComponent)}));
        if (numbers[3] < 1 || numbers[3] > kMapEntries)
            return Refuse(lineNumber, kEntryOutside({Line(lineNumber)}));
        // With 256 keys already read, the strictly increasing entries 1..256 are all taken, so a
        // 257th key is refused here with its own message before the ordering test would catch it.
        if (result.keys.size() == static_cast<std::size_t>(kMaxKeyColors))
            return Refuse(lineNumber, kKey257({Line(lineNumber)}));
        const int entry = static_cast<int>(numbers[3]);
        // The first key must sit at 1 and each later one strictly after the one before, e.g. 1,
        // 64, 200, 256; a second 64 is refused, naming entries 64 and 64.
        if (result.keys.empty() && entry != 1)
            return Refuse(lineNumber, kFirstAtOne({Line(lineNumber)}));
        if (!result.keys.empty() && entry <= result.keys.back().position)
            return Refuse(lineNumber, kEntryNotAfter({Line(lineNumber), std::to_string(entry),
                                                      std::to_string(result.keys.back().position)}));
        SegmentKind kind;
        // Kind words come only from what follows the fourth number. A fifth word that is no space
        // name leaves the default kind and the rest of the line is ignored; after a space name
        // must come a known blend, then an optional midpoint and nothing more.
        const std::vector<std::string_view> words = Words(rest);
        const std::optional<std::size_t> space
            = words.empty() ? std::nullopt : WordIndex(kSpaceWords, words[0]);
        if (space) {
            const std::optional<std::size_t> blend
                = words.size() > 1 ? WordIndex(kBlendWords, words[1]) : std::nullopt;
            if (!blend)
                return Refuse(lineNumber, kUnknownBlend({Line(lineNumber), words[0]}));
            kind.space = static_cast<SegmentSpace>(*space);
            kind.blend = static_cast<SegmentBlend>(*blend);
            if (words.size() > 2) {
                const std::string_view word = words[2];
                double midpoint = 0;
                // The whole word must parse: "0.5x" or "0,5" stops early and is refused, as is a
                // number IsValidMidpoint rejects.
                const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), midpoint);
                if (error != std::errc() || end != word.data() + word.size() || !IsValidMidpoint(midpoint))
                    return Refuse(lineNumber, kMidpoint({Line(lineNumber), word}));
                kind.midpoint = midpoint;
            }
            if (words.size() > 3)
                return Refuse(lineNumber, kAfterKind({Line(lineNumber), words[3]}));
        }
        result.keys.push_back(PositionedKey{static_cast<std::int16_t>(numbers[0]),
                                            static_cast<std::int16_t>(numbers[1]),
                                            static_cast<std::int16_t>(numbers[2]), entry, kind});
        lineOf.push_back(lineNumber);
        kindGiven.push_back(space.has_value());
    }
    if (result.keys.size() < 2)
        return Refuse(0, (result.keys.size() == 1 ? kOneKey : kFewKeys)({std::to_string(result.keys.size())}));
    // E.g. keys at 1 and 200 only are refused here, naming the line of the key at 200.
    if (result.keys.back().position != kMapEntries)
        return Refuse(lineOf.back(), kLastAt256({Line(lineOf.back())}));
    // The last key starts no segment, so any kind words on its line refuse the list, even ones
    // naming the default kind.
    if (kindGiven.back())
        return Refuse(lineOf.back(), kKindOnLast({Line(lineOf.back())}));
    return result;
}

std::string PositionedKeyListText(const std::vector<PositionedKey>& keys)
{
    std::string text;
    for (const PositionedKey& key : keys) {
        text += std::to_string(key.R) + ' ' + std::to_string(key.G) + ' ' + std::to_string(key.B) + ' '
            + std::to_string(key.position);
        // Kind words are written only for a non-default kind and never on the last key, as the
        // reader requires; the address comparison picks out the last element even when two keys
        // are equal.
        if (!key.kind.isDefault() && &key != &keys.back()) {
            text.append(" ").append(SpaceWord(key.kind.space));
            text.append(" ").append(BlendWord(key.kind.blend));
            text.append(" ").append(Shortest(key.kind.midpoint));
        }
        text += '\n';
    }
    return text;
}

} // namespace sfumatrix
