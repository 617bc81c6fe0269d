#include "flame_palette.h"

#include "core_text.h"

#include "eight_bit.h"
#include "format_registry.h"
#include "stop_sampling.h"
#include "text_scan.h"
#include "xml_tree.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <system_error>

namespace sfumatrix::formats {

namespace {

constexpr std::size_t kSniffBytes = 4096;
constexpr int kLibraryGroupDigits = 8; // 00RRGGBB

// Only these elements are held: a flame's transforms are most of a flame
// file and say nothing of its colours.
bool IsColourElement(std::string_view name) { return name == "flame" || name == "palette" || name == "color"; }

// Flames may stand side by side without a root element.
XmlParseOptions FlameOptions() { return XmlParseOptions{.severalTopLevelElements = true, .keep = IsColourElement}; }



std::optional<double> RealOf(std::string_view token)
{
    token = TrimSpace(token);
    if (token.starts_with('+'))
        token.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (token.empty() || error != std::errc() || end != token.data() + token.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> IntegerOf(std::string_view token)
{
    token = TrimSpace(token);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (token.empty() || error != std::errc() || end != token.data() + token.size())
        return std::nullopt;
    return value;
}


// The bytes that hex digits spell, whitespace between them ignored; nullopt
// for any other character or an odd number of digits.
std::optional<std::vector<std::uint8_t>> HexBytes(std::string_view text)
{
    std::vector<std::uint8_t> bytes;
    int high = -1;
    for (char c : text) {
        if (IsSpace(c))
            continue;
        const int v = HexValue(c);
        if (v < 0)
            return std::nullopt;
        if (high < 0) {
            high = v;
        } else {
            bytes.push_back(static_cast<std::uint8_t>(high * 16 + v));
            high = -1;
        }
    }
    if (high >= 0)
        return std::nullopt;
    return bytes;
}

// The line's number, for the sentences below that name it ("La riga %1").
std::string Line(std::int64_t line) { return std::to_string(line); }

const i18n::CorePattern kPaletteFormat{
    "formats",
    QT_TRANSLATE_NOOP("formats", "La riga %1 dà una tavolozza nel formato \"%2\": si leggono solo RGB e RGBA."),
    {2}};
const i18n::CorePattern kPaletteCount{
    "formats",
    QT_TRANSLATE_NOOP("formats", "La riga %1 dà una tavolozza di \"%2\" colori: se ne leggono solo di 256."),
    {2}};
const i18n::CorePattern kNotHexPairs{
    "formats",
    QT_TRANSLATE_NOOP("formats", "La riga %1 dà una tavolozza che non è fatta solo di cifre esadecimali a coppie.")};
const i18n::CorePattern kColourCount{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1 dà una tavolozza di %2 colori: ne servono 256.")};
const i18n::CorePattern kNoIndex{"formats",
                                 QT_TRANSLATE_NOOP("formats", "La riga %1 dà un colore senza un indice da 0 a 255.")};
const i18n::CorePattern kNoChannels{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1 dà un colore senza i suoi tre numeri rosso, verde e blu.")};
const i18n::CorePattern kLibraryData{
    "formats",
    QT_TRANSLATE_NOOP(
        "formats",
        "La riga %1 dà una tavolozza della raccolta di flam3 i cui dati non sono 256 gruppi di 8 cifre esadecimali.")};
const i18n::CorePattern kLibraryNotFound{
    "formats",
    QT_TRANSLATE_NOOP("formats", "La riga %1 usa la tavolozza %2 della raccolta di flam3 (%3), che non si trova né "
                                 "accanto al file né fra i file installati."),
    {3}};
const i18n::CorePattern kLibraryUnreadable{
    "formats",
    QT_TRANSLATE_NOOP("formats", "La riga %1 usa la tavolozza %2 della raccolta di flam3 (%3), che non si legge: %4"),
    {3}};
const i18n::CorePattern kLibraryLacks{
    "formats",
    QT_TRANSLATE_NOOP("formats", "La riga %1 usa la tavolozza %2 della raccolta di flam3 (%3), che non la contiene."),
    {3}};
const i18n::CorePattern kLibraryBroken{
    "formats",
    QT_TRANSLATE_NOOP("formats", "La riga %1 usa la tavolozza %2 della raccolta di flam3 (%3), che la dà rovinata: %4"),
    {3}};
const i18n::CorePattern kNoColours{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1 apre la fiamma \"%2\", che non contiene colori."), {2}};
const i18n::CorePattern kPaletteNotNumber{
    "formats",
    QT_TRANSLATE_NOOP("formats", "La riga %1 dà alla fiamma \"%2\" la tavolozza \"%3\", che non è un numero."),
    {2, 3}};
const i18n::CorePattern kHueNotNumber{
    "formats",
    QT_TRANSLATE_NOOP("formats", "La riga %1 dà alla fiamma \"%2\" la tinta \"%3\", che non è un numero."),
    {2, 3}};

struct Outcome {
    std::optional<MapTableType> map;
    std::optional<ImportFailure> failure;
    static Outcome Refusal(std::int64_t line, std::string reason)
    {
        return {std::nullopt, ImportFailure{line, std::move(reason)}};
    }
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

Outcome HexPalette(const XmlElement& palette)
{
    const std::int64_t line = palette.line;
    const std::string* format = palette.attribute("format");
    const std::string_view formatName = format ? TrimSpace(*format) : std::string_view("RGB");
    const bool rgba = EqualsIgnoringCase(formatName, "RGBA");
    if (!rgba && !EqualsIgnoringCase(formatName, "RGB"))
        return Outcome::Refusal(line, kPaletteFormat({Line(line), formatName}));
    if (const std::string* count = palette.attribute("count"); count && IntegerOf(*count) != kMapEntries)
        return Outcome::Refusal(line, kPaletteCount({Line(line), TrimSpace(*count)}));
    const std::optional<std::vector<std::uint8_t>> bytes = HexBytes(palette.text);
    if (!bytes)
        return Outcome::Refusal(line, kNotHexPairs({Line(line)}));
    const std::size_t stride = rgba ? 4 : 3;
    if (bytes->size() != stride * kMapEntries)
        return Outcome::Refusal(line, kColourCount({Line(line), std::to_string(bytes->size() / stride)}));
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k) {
        const std::uint8_t* c = bytes->data() + (k - 1) * stride;
        map(k) = MapEntry{c[0], c[1], c[2]};
    }
    return {map, std::nullopt};
}

// The three numbers of an rgb attribute, separated by blanks or commas.
std::optional<std::array<double, 3>> ChannelsOf(std::string_view text)
{
    std::array<double, 3> channels{};
    std::size_t found = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (IsSpace(text[i]) || text[i] == ','))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !IsSpace(text[i]) && text[i] != ',')
            ++i;
        if (i == start)
            break;
        const std::optional<double> value = RealOf(text.substr(start, i - start));
        if (!value || found == channels.size())
            return std::nullopt;
        channels[found++] = *value;
    }
    if (found != channels.size())
        return std::nullopt;
    return channels;
}

Outcome ColourList(const XmlElement& flame)
{
    std::array<std::optional<std::array<double, 3>>, kMapEntries> given;
    for (const XmlElement& colour : flame.children) {
        if (colour.name != "color")
            continue;
        const std::int64_t line = colour.line;
        const std::string* index = colour.attribute("index");
        const std::optional<std::int64_t> i = index ? IntegerOf(*index) : std::nullopt;
        if (!i || *i < 0 || *i >= kMapEntries)
            return Outcome::Refusal(line, kNoIndex({Line(line)}));
        const std::string* rgb = colour.attribute("rgb");
        if (!rgb)
            rgb = colour.attribute("rgba");
        const std::optional<std::array<double, 3>> channels = rgb ? ChannelsOf(*rgb) : std::nullopt;
        if (!channels)
            return Outcome::Refusal(line, kNoChannels({Line(line)}));
        given[static_cast<std::size_t>(*i)] = channels; // a repeated index: the last counts
    }
    std::vector<int> indices;
    for (int i = 0; i < kMapEntries; ++i)
        if (given[static_cast<std::size_t>(i)])
            indices.push_back(i);
    MapTableType map;
    for (std::size_t n = 0; n < indices.size(); ++n) {
        // From this given index to the next, round the end of the table;
        // a single given colour reaches itself after a full turn.
        const int from = indices[n];
        const int to = indices[(n + 1) % indices.size()];
        const int distance = to > from ? to - from : to + kMapEntries - from;
        const std::array<double, 3>& a = *given[static_cast<std::size_t>(from)];
        const std::array<double, 3>& b = *given[static_cast<std::size_t>(to)];
        for (int step = 0; step < distance; ++step) {
            const double t = static_cast<double>(step) / distance;
            const int entry = (from + step) % kMapEntries + 1;
            map(entry) = RoundedEntry(LinearBlend({a[0], a[1], a[2]}, {b[0], b[1], b[2]}, t));
        }
    }
    return {map, std::nullopt};
}

// The colour turned round the hue circle by `turn` of a full turn in HSV.
MapEntry TurnedHue(const MapEntry& e, double turn)
{
    const double r = e.R, g = e.G, b = e.B;
    const double v = std::max({r, g, b});
    const double delta = v - std::min({r, g, b});
    if (delta <= 0.0)
        return e; // grey: no hue to turn
    const double s = delta / v;
    double h = v == r ? (g - b) / delta : v == g ? 2.0 + (b - r) / delta : 4.0 + (r - g) / delta;
    h = std::fmod(h + 6.0 * turn, 6.0);
    if (h < 0.0)
        h += 6.0;
    const int sector = std::min(5, static_cast<int>(h));
    const double f = h - sector;
    const double p = v * (1.0 - s);
    const double q = v * (1.0 - s * f);
    const double t = v * (1.0 - s * (1.0 - f));
    const std::array<std::array<double, 3>, 6> sectors
        = {{{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}}};
    const std::array<double, 3>& c = sectors[static_cast<std::size_t>(sector)];
    return RoundedEntry({c[0], c[1], c[2]});
}

Outcome LibraryPalette(const XmlElement& palette)
{
    const std::int64_t line = palette.line;
    const std::optional<std::vector<std::uint8_t>> bytes = HexBytes(*palette.attribute("data"));
    constexpr std::size_t kBytes = kMapEntries * kLibraryGroupDigits / 2;
    if (!bytes || bytes->size() != kBytes)
        return Outcome::Refusal(line, kLibraryData({Line(line)}));
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k) {
        const std::uint8_t* c = bytes->data() + (k - 1) * 4 + 1; // past the leading 00
        map(k) = MapEntry{c[0], c[1], c[2]};
    }
    return {map, std::nullopt};
}

bool IsLibraryPalette(const XmlElement& e) { return e.name == "palette" && e.attribute("data"); }

std::string LibraryName(const XmlElement& palette)
{
    const std::string* number = palette.attribute("number");
    const std::string* name = palette.attribute("name");
    std::string text = number ? std::string(TrimSpace(*number)) : std::string();
    if (name && !name->empty())
        text += (text.empty() ? "" : " ") + *name;
    return text.empty() ? std::string("Tavolozza di flam3") : text;
}

// flam3's collection, read at most once, by palette number.
class Library {
public:
    explicit Library(const FlamePaletteLibrary& source) : source_(source) {}

    // The palette numbered `number`, or why it cannot be had.
    Outcome palette(std::int64_t number, std::int64_t line)
    {
        if (!loaded_)
            load();
        const std::string at = Line(line);
        const std::string numbered = std::to_string(number);
        if (!found_)
            return Outcome::Refusal(line, kLibraryNotFound({at, numbered, kFlamePaletteLibraryName}));
        if (unreadable_)
            return Outcome::Refusal(line,
                                    kLibraryUnreadable({at, numbered, kFlamePaletteLibraryName, unreadable_->reason}));
        const auto it = palettes_.find(number);
        if (it == palettes_.end())
            return Outcome::Refusal(line, kLibraryLacks({at, numbered, kFlamePaletteLibraryName}));
        Outcome outcome = LibraryPalette(*it->second);
        if (outcome.failure)
            return Outcome::Refusal(line,
                                    kLibraryBroken({at, numbered, kFlamePaletteLibraryName, outcome.failure->reason}));
        return outcome;
    }

private:
    void load()
    {
        loaded_ = true;
        const std::optional<std::string> bytes = source_ ? source_() : std::nullopt;
        if (!bytes)
            return;
        found_ = true;
        XmlParseResult parsed = ParseXml(*bytes, FlameOptions());
        if (parsed.failure) {
            unreadable_ = std::move(parsed.failure);
            return;
        }
        tree_ = std::move(parsed.document);
        index(tree_);
    }

    void index(const XmlElement& element)
    {
        for (const XmlElement& child : element.children) {
            if (IsLibraryPalette(child)) {
                const std::string* number = child.attribute("number");
                if (const std::optional<std::int64_t> n = number ? IntegerOf(*number) : std::nullopt)
                    palettes_.emplace(*n, &child); // the first of a number counts
            } else {
                index(child);
            }
        }
    }

    const FlamePaletteLibrary& source_;
    bool loaded_ = false;
    bool found_ = false;
    std::optional<ImportFailure> unreadable_;
    XmlElement tree_;
    std::map<std::int64_t, const XmlElement*> palettes_;
};

Outcome FlameColours(const XmlElement& flame, const std::string& name, Library& library)
{
    for (const XmlElement& child : flame.children)
        if (child.name == "palette")
            return HexPalette(child);
    for (const XmlElement& child : flame.children)
        if (child.name == "color")
            return ColourList(flame);
    const std::int64_t line = flame.line;
    const std::string* number = flame.attribute("palette");
    if (!number)
        return Outcome::Refusal(line, kNoColours({Line(line), name}));
    const std::optional<std::int64_t> n = IntegerOf(*number);
    if (!n)
        return Outcome::Refusal(line, kPaletteNotNumber({Line(line), name, *number}));
    double turn = 0.0;
    if (const std::string* hue = flame.attribute("hue")) {
        const std::optional<double> value = RealOf(*hue);
        if (!value)
            return Outcome::Refusal(line, kHueNotNumber({Line(line), name, *hue}));
        turn = *value - std::floor(*value);
    }
    Outcome outcome = library.palette(*n, line);
    if (outcome.map && turn != 0.0)
        for (int k = 1; k <= kMapEntries; ++k)
            (*outcome.map)(k) = TurnedHue((*outcome.map)(k), turn);
    return outcome;
}

struct Reading {
    GradientsResult result;
    Library library;
    int flames = 0;
};

// The flames and collection palettes under `element`, in file order; false
// once one is refused.
bool Collect(const XmlElement& element, Reading& reading)
{
    for (const XmlElement& child : element.children) {
        Outcome outcome;
        std::string name;
        const bool gradient = child.name == "flame" || IsLibraryPalette(child);
        if (gradient && reading.result.gradients.size() == kMostGradients) {
            reading.result = GradientsResult::Refusal(child.line, TooManyGradientsAtLine(child.line));
            return false;
        }
        if (child.name == "flame") {
            ++reading.flames;
            const std::string* attribute = child.attribute("name");
            name = attribute && !attribute->empty() ? *attribute : "Flame " + std::to_string(reading.flames);
            outcome = FlameColours(child, name, reading.library);
        } else if (IsLibraryPalette(child)) {
            name = LibraryName(child);
            outcome = LibraryPalette(child);
        } else {
            if (!Collect(child, reading))
                return false;
            continue;
        }
        if (outcome.failure) {
            reading.result = GradientsResult::Refusal(outcome.failure->lineNumber, std::move(outcome.failure->reason));
            return false;
        }
        reading.result.gradients.push_back(NamedGradient{std::move(name), *outcome.map, 0});
    }
    return true;
}

const char* kHexDigits = "0123456789ABCDEF";

} // namespace

bool LooksLikeFlame(std::string_view bytes)
{
    const std::string_view head = bytes.substr(0, kSniffBytes);
    return head.find("<flame") != std::string_view::npos || head.find("<palettes") != std::string_view::npos;
}

std::vector<std::filesystem::path> FlamePaletteLibraryPlaces(const std::filesystem::path& flameFile)
{
    return {flameFile.parent_path() / kFlamePaletteLibraryName,
            std::filesystem::path("/usr/share/flam3") / kFlamePaletteLibraryName};
}

FlamePaletteLibrary FlamePaletteLibraryFor(std::string_view path)
{
    std::vector<std::filesystem::path> places = FlamePaletteLibraryPlaces(std::filesystem::path(path));
    if (path.empty())
        places.erase(places.begin()); // nothing is beside bytes without a file
    return [places = std::move(places)]() -> std::optional<std::string> {
        for (const std::filesystem::path& place : places) {
            std::error_code error;
            const std::uintmax_t size = std::filesystem::file_size(place, error);
            if (error || size > kMaxImportBytes)
                continue;
            std::ifstream in(place, std::ios::binary);
            std::string bytes(static_cast<std::size_t>(size), '\0');
            if (in.read(bytes.data(), static_cast<std::streamsize>(size)))
                return bytes;
        }
        return std::nullopt;
    };
}

GradientsResult ReadFlame(std::string_view bytes, const FlamePaletteLibrary& library)
{
    XmlParseResult parsed = ParseXml(bytes, FlameOptions());
    if (parsed.failure)
        return GradientsResult::Refusal(parsed.failure->lineNumber, std::move(parsed.failure->reason));
    Reading reading{GradientsResult{}, Library(library)};
    if (!Collect(parsed.document, reading))
        return std::move(reading.result);
    if (reading.result.gradients.empty())
        return GradientsResult::Refusal(
            0, QT_TRANSLATE_NOOP("formats", "Il file non contiene nessuna fiamma (<flame>) né tavolozze di flam3."));
    return std::move(reading.result);
}

std::string FlameText(const MapTableType& map, std::span<const PositionedKey>, std::string_view name)
{
    std::string text = "<flame name=\"" + XmlEscaped(name) + "\">\n  <palette count=\"256\" format=\"RGB\">\n";
    constexpr int kColoursPerLine = 8;
    for (int k = 1; k <= kMapEntries; ++k) {
        if ((k - 1) % kColoursPerLine == 0)
            text += "    ";
        const MapEntry& e = map(k);
        for (std::int16_t c : {e.R, e.G, e.B}) {
            const std::uint8_t byte = EightBit(c);
            text += kHexDigits[byte >> 4];
            text += kHexDigits[byte & 0xf];
        }
        if (k % kColoursPerLine == 0)
            text += '\n';
    }
    text += "  </palette>\n</flame>\n";
    return text;
}

} // namespace sfumatrix::formats
