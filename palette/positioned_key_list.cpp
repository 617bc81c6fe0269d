#include "positioned_key_list.h"

#include "core_text.h"

#include "map_line_splitter.h"
#include "map_reader.h"
#include "text_lines.h"

namespace sfumatrix {

namespace {

// The first four numbers of a line, a number being a run of digits 0-9;
// values past the ceiling are held at it.
std::vector<std::int64_t> LeadingNumbers(std::string_view line)
{
    std::vector<std::int64_t> numbers;
    bool inNumber = false;
    std::int64_t value = 0;
    for (std::size_t i = 0; i <= line.size() && numbers.size() < 4; ++i) {
        const char c = i < line.size() ? line[i] : ' ';
        if (c >= '0' && c <= '9') {
            inNumber = true;
            value = value > (kNumberCeiling - (c - '0')) / 10 ? kNumberCeiling : value * 10 + (c - '0');
        } else if (inNumber) {
            numbers.push_back(value);
            inNumber = false;
            value = 0;
        }
    }
    return numbers;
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
const i18n::CorePattern kLastAt256{
    "palette", QT_TRANSLATE_NOOP("palette", "La riga %1 contiene l'ultimo colore chiave, che va alla voce 256.")};

} // namespace

PositionedKeyListResult ReadPositionedKeyList(std::string_view text,
                                              const std::function<void(std::int64_t)>& onSkipped)
{
    if (text.size() > kMaxPositionedKeyListBytes)
        return Refuse(0, kTooLarge({}));
    PositionedKeyListResult result;
    std::vector<std::int64_t> lineOf;
    std::int64_t lineNumber = 0;
    for (const std::string& line : SplitTextLines(text)) {
        ++lineNumber;
        for (char c : line)
            if (MapLineSplitter::IsNotText(c))
                return Refuse(lineNumber, kNotText({Line(lineNumber)}));
        const std::vector<std::int64_t> numbers = LeadingNumbers(line);
        if (numbers.size() < 3) {
            if (onSkipped)
                onSkipped(lineNumber);
            continue;
        }
        if (numbers.size() < 4)
            return Refuse(lineNumber, kNoEntry({Line(lineNumber)}));
        for (int c = 0; c < 3; ++c)
            if (numbers[static_cast<std::size_t>(c)] > kMaxLoadedComponent)
                return Refuse(lineNumber, kComponentAbove({Line(lineNumber), std::to_string(kMaxLoadedComponent)}));
        if (numbers[3] < 1 || numbers[3] > kMapEntries)
            return Refuse(lineNumber, kEntryOutside({Line(lineNumber)}));
        if (result.keys.size() == static_cast<std::size_t>(kMaxKeyColors))
            return Refuse(lineNumber, kKey257({Line(lineNumber)}));
        const int entry = static_cast<int>(numbers[3]);
        if (result.keys.empty() && entry != 1)
            return Refuse(lineNumber, kFirstAtOne({Line(lineNumber)}));
        if (!result.keys.empty() && entry <= result.keys.back().position)
            return Refuse(lineNumber, kEntryNotAfter({Line(lineNumber), std::to_string(entry),
                                                      std::to_string(result.keys.back().position)}));
        result.keys.push_back(PositionedKey{static_cast<std::int16_t>(numbers[0]),
                                            static_cast<std::int16_t>(numbers[1]),
                                            static_cast<std::int16_t>(numbers[2]), entry});
        lineOf.push_back(lineNumber);
    }
    if (result.keys.size() < 2)
        return Refuse(0, (result.keys.size() == 1 ? kOneKey : kFewKeys)({std::to_string(result.keys.size())}));
    if (result.keys.back().position != kMapEntries)
        return Refuse(lineOf.back(), kLastAt256({Line(lineOf.back())}));
    return result;
}

std::string PositionedKeyListText(const std::vector<PositionedKey>& keys)
{
    std::string text;
    for (const PositionedKey& key : keys)
        text += std::to_string(key.R) + ' ' + std::to_string(key.G) + ' ' + std::to_string(key.B) + ' '
            + std::to_string(key.position) + '\n';
    return text;
}

} // namespace sfumatrix
