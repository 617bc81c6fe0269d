#include "gimp_palette.h"

#include "core_text.h"

#include "eight_bit.h"
#include "even_sampling.h"
#include "map_generation.h"
#include "text_lines.h"
#include "text_scan.h"

#include <array>
#include <cstdint>
#include <vector>

namespace sfumatrix::formats {

namespace {

constexpr std::string_view kHeader = "GIMP Palette";
constexpr std::int64_t kMaxChannel = 255;


std::string_view TrimLeft(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    return s;
}

bool IsBlankLine(std::string_view line) { return TrimLeft(line).empty(); }

// Reads a run of digits from the front of `s`. Values past the ceiling are
// held at it: they are refused anyway, and the number must not overflow.
constexpr std::int64_t kCeiling = 1'000'000'000;

std::int64_t TakeNumber(std::string_view& s)
{
    std::int64_t value = 0;
    while (!s.empty() && IsDigit(s.front())) {
        value = std::min(kCeiling, value * 10 + (s.front() - '0'));
        s.remove_prefix(1);
    }
    return value;
}

struct ColourLine {
    enum class Outcome { Colour, NotAColour, ValueTooLarge };
    Outcome outcome = Outcome::NotAColour;
    MapEntry colour;
    std::int64_t value = 0; // ValueTooLarge: the value
};

ColourLine ParseColourLine(std::string_view line)
{
    ColourLine parsed;
    std::array<std::int64_t, 3> values{};
    std::string_view rest = TrimLeft(line);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            if (rest.empty() || !IsBlank(rest.front()))
                return parsed;
            rest = TrimLeft(rest);
        }
        if (rest.empty() || !IsDigit(rest.front()))
            return parsed;
        values[i] = TakeNumber(rest);
    }
    // After blue: the end of the line, or blanks and a name.
    if (!rest.empty() && !IsBlank(rest.front()))
        return parsed;
    for (std::int64_t v : values) {
        if (v > kMaxChannel) {
            parsed.outcome = ColourLine::Outcome::ValueTooLarge;
            parsed.value = v;
            return parsed;
        }
    }
    parsed.outcome = ColourLine::Outcome::Colour;
    parsed.colour = MapEntry{static_cast<std::int16_t>(values[0]), static_cast<std::int16_t>(values[1]),
                             static_cast<std::int16_t>(values[2])};
    return parsed;
}

std::string ValueText(std::int64_t value)
{
    return value >= kCeiling ? std::string(QT_TRANSLATE_NOOP("formats", "troppo grande")) : std::to_string(value);
}

const i18n::CorePattern kValueOutside{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1 contiene il valore %2: i valori ammessi vanno da 0 a 255.")};
const i18n::CorePattern kNotAColour{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1 non è un colore della tavolozza: servono rosso, verde e blu, "
                                            "tre numeri da 0 a 255, seguiti se si vuole da un nome.")};

GradientsResult PaletteOf(const std::vector<MapEntry>& colours, std::string name)
{
    const auto count = static_cast<std::int64_t>(colours.size());
    if (count == 0)
        return GradientsResult::Refusal(
            0, QT_TRANSLATE_NOOP("formats", "La tavolozza non contiene nessun colore: ne servono almeno 2."));
    if (count == 1)
        return GradientsResult::Refusal(
            0, QT_TRANSLATE_NOOP("formats", "La tavolozza contiene un solo colore: ne servono almeno 2."));
    NamedGradient palette;
    palette.name = std::move(name);
    if (count < kMapEntries) {
        for (const MapEntry& c : colours)
            palette.evenKeys.push_back(KeyColor{c.R, c.G, c.B, 0});
        palette.map = GenerateMap(palette.evenKeys).map;
    } else {
        for (int entry = 1; entry <= kMapEntries; ++entry)
            palette.map(entry) = colours[static_cast<std::size_t>(SampledItem(entry, count))];
    }
    GradientsResult result;
    result.gradients.push_back(std::move(palette));
    return result;
}

std::string TrimmedName(std::string_view line)
{
    std::string_view name = TrimLeft(line.substr(line.find(':') + 1));
    while (!name.empty() && IsBlank(name.back()))
        name.remove_suffix(1);
    return std::string(name);
}

} // namespace

bool LooksLikeGimpPalette(std::string_view bytes) { return bytes.starts_with(kHeader); }

GradientsResult ReadGimpPalette(std::string_view bytes)
{
    const std::vector<std::string> lines = SplitTextLines(bytes);
    if (lines.empty() || !lines.front().starts_with(kHeader)
        || !IsBlankLine(std::string_view(lines.front()).substr(kHeader.size())))
        return GradientsResult::Refusal(
            1, QT_TRANSLATE_NOOP("formats",
                                 "Il file non è una tavolozza di GIMP: la prima riga deve essere \"GIMP Palette\"."));

    std::vector<MapEntry> colours;
    std::string name;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::int64_t lineNumber = static_cast<std::int64_t>(i) + 1;
        const std::string_view line = lines[i];
        if (IsBlankLine(line) || line.starts_with('#'))
            continue;
        if (colours.empty() && (line.starts_with("Name:") || line.starts_with("Columns:"))) {
            if (line.starts_with("Name:"))
                name = TrimmedName(line);
            continue;
        }
        const ColourLine parsed = ParseColourLine(line);
        switch (parsed.outcome) {
        case ColourLine::Outcome::Colour:
            colours.push_back(parsed.colour);
            break;
        case ColourLine::Outcome::ValueTooLarge:
            return GradientsResult::Refusal(lineNumber,
                                            kValueOutside({std::to_string(lineNumber), ValueText(parsed.value)}));
        case ColourLine::Outcome::NotAColour:
            return GradientsResult::Refusal(lineNumber, kNotAColour({std::to_string(lineNumber)}));
        }
    }
    return PaletteOf(colours, std::move(name));
}

std::string GimpPaletteText(const MapTableType& map, std::string_view name)
{
    std::string text = "GIMP Palette\nName: ";
    for (char c : name)
        text += (c == '\n' || c == '\r') ? ' ' : c; // a name is one line
    text += "\nColumns: 16\n#\n";
    for (int entry = 1; entry <= kMapEntries; ++entry) {
        const MapEntry& e = map(entry);
        text += std::to_string(EightBit(e.R)) + ' ' + std::to_string(EightBit(e.G)) + ' '
            + std::to_string(EightBit(e.B)) + "\tVoce " + std::to_string(entry) + '\n';
    }
    return text;
}

std::string GimpPaletteFileText(const MapTableType& map, std::span<const PositionedKey>, std::string_view name)
{
    return GimpPaletteText(map, name);
}

} // namespace sfumatrix::formats
