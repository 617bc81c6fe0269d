#include "positioned_key_list.h"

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

std::string Line(std::int64_t lineNumber) { return "La riga " + std::to_string(lineNumber); }

} // namespace

PositionedKeyListResult ReadPositionedKeyList(std::string_view text,
                                              const std::function<void(std::int64_t)>& onSkipped)
{
    if (text.size() > kMaxPositionedKeyListBytes)
        return Refuse(0, "Il file è troppo grande per essere un elenco di colori chiave.");
    PositionedKeyListResult result;
    std::vector<std::int64_t> lineOf;
    std::int64_t lineNumber = 0;
    for (const std::string& line : SplitTextLines(text)) {
        ++lineNumber;
        for (char c : line)
            if (MapLineSplitter::IsNotText(c))
                return Refuse(lineNumber, Line(lineNumber) + " contiene byte che non sono testo.");
        const std::vector<std::int64_t> numbers = LeadingNumbers(line);
        if (numbers.size() < 3) {
            if (onSkipped)
                onSkipped(lineNumber);
            continue;
        }
        if (numbers.size() < 4)
            return Refuse(lineNumber, Line(lineNumber) + " non indica la voce del colore chiave (R G B VOCE).");
        for (int c = 0; c < 3; ++c)
            if (numbers[static_cast<std::size_t>(c)] > kMaxLoadedComponent)
                return Refuse(lineNumber, Line(lineNumber) + " contiene un componente oltre "
                                              + std::to_string(kMaxLoadedComponent) + ".");
        if (numbers[3] < 1 || numbers[3] > kMapEntries)
            return Refuse(lineNumber, Line(lineNumber) + " indica una voce fuori dall'intervallo da 1 a 256.");
        if (result.keys.size() == static_cast<std::size_t>(kMaxKeyColors))
            return Refuse(lineNumber, Line(lineNumber) + " contiene il colore chiave numero 257: i colori chiave "
                                                          "possono essere al massimo 256.");
        const int entry = static_cast<int>(numbers[3]);
        if (result.keys.empty() && entry != 1)
            return Refuse(lineNumber, Line(lineNumber) + " contiene il primo colore chiave, che va alla voce 1.");
        if (!result.keys.empty() && entry <= result.keys.back().position)
            return Refuse(lineNumber, Line(lineNumber) + " indica la voce " + std::to_string(entry)
                                          + ", che non segue la voce "
                                          + std::to_string(result.keys.back().position)
                                          + " del colore chiave precedente.");
        result.keys.push_back(PositionedKey{static_cast<std::int16_t>(numbers[0]),
                                            static_cast<std::int16_t>(numbers[1]),
                                            static_cast<std::int16_t>(numbers[2]), entry});
        lineOf.push_back(lineNumber);
    }
    if (result.keys.size() < 2)
        return Refuse(0, "Il file contiene " + std::to_string(result.keys.size())
                             + (result.keys.size() == 1 ? " colore chiave" : " colori chiave")
                             + ": per generare il file *.map ne servono almeno 2.");
    if (result.keys.back().position != kMapEntries)
        return Refuse(lineOf.back(), Line(lineOf.back()) + " contiene l'ultimo colore chiave, che va alla voce 256.");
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
