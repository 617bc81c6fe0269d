#include "gmt_palette.h"

#include "core_text.h"

#include "colour_models.h"
#include "eight_bit.h"
#include "linear_runs.h"
#include "stop_sampling.h"
#include "text_line_cursor.h"
#include "text_scan.h"
#include "x11_colour_names.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <variant>
#include <vector>

namespace sfumatrix::formats {

namespace {




std::optional<double> RealOf(std::string_view token)
{
    if (!token.empty() && token.front() == '+')
        token.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc() || end != token.data() + token.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The line's number, for the sentences below that name it ("La riga %1").
std::string Line(std::int64_t lineNumber) { return std::to_string(lineNumber); }

const i18n::CorePattern kColourNotANumber{
    "formats",
    QT_TRANSLATE_NOOP("formats", "La riga %1: il colore \"%2\" contiene una componente che non è un numero."),
    {2}};
const i18n::CorePattern kColourCmykOutside{
    "formats",
    QT_TRANSLATE_NOOP("formats",
                      "La riga %1: il colore \"%2\" ha componenti c/m/y/k fuori dall'intervallo da 0 a 100."),
    {2}};
const i18n::CorePattern kColourComponents{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1: il colore \"%2\" non ha 3 o 4 componenti."), {2}};
const i18n::CorePattern kColourOutside{
    "formats",
    QT_TRANSLATE_NOOP("formats", "La riga %1: il colore \"%2\" ha componenti fuori dall'intervallo da 0 a 255."),
    {2}};
const i18n::CorePattern kColourNotHex{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1: il colore \"%2\" non è nella forma #rrggbb."), {2}};
const i18n::CorePattern kColourNotHsv{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1: il colore \"%2\" non è nella forma h-s-v."), {2}};
const i18n::CorePattern kColourGreyOutside{
    "formats",
    QT_TRANSLATE_NOOP("formats", "La riga %1: il colore \"%2\" è un grigio fuori dall'intervallo da 0 a 255."),
    {2}};
const i18n::CorePattern kColourUnknown{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1: il colore \"%2\" non è un colore conosciuto."), {2}};
const i18n::CorePattern kColourHsvOutside{
    "formats",
    QT_TRANSLATE_NOOP("formats", "La riga %1: il colore \"%2\" ha componenti h-s-v fuori intervallo: la tinta va da 0 "
                                 "a 360, saturazione e valore da 0 a 1."),
    {2}};
const i18n::CorePattern kModel{
    "formats",
    QT_TRANSLATE_NOOP(
        "formats", "La riga %1 indica un modello di colore sconosciuto (\"%2\"): quelli ammessi sono RGB, HSV e CMYK."),
    {2}};
const i18n::CorePattern kNotCategory{
    "formats",
    QT_TRANSLATE_NOOP("formats",
                      "La riga %1 non è una voce della tabella per categorie: servono una chiave e un colore.")};
const i18n::CorePattern kNotSlice{
    "formats",
    QT_TRANSLATE_NOOP("formats", "La riga %1 non è una fascia della tabella: servono z0, un colore, z1 e un colore.")};
const i18n::CorePattern kNotANumber{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1: \"%2\" non è un numero."), {2}};
const i18n::CorePattern kBackwards{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1 dà una fascia che va all'indietro: z1 è minore di z0.")};
const i18n::CorePattern kGap{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1 dà una fascia che non comincia dove finisce la precedente.")};

enum class Model { Rgb, Hsv, Cmyk };

struct Header {
    Model model = Model::Rgb;
    bool blendInHsv = false;
    bool categorical = false;
    std::string name;
};

// A colour as read: its RGB, and its HSV for blending in HSV (the hue as
// written when the file gives h-s-v, so 360 stays 360).
struct Colour {
    StopColour rgb;
    HsvColour hsv;
};

using ColourOrReason = std::variant<Colour, std::string>;

Colour FromRgb(double r, double g, double b)
{
    const StopColour rgb{r, g, b};
    return {rgb, HsvOfRgb(rgb)};
}

Colour FromHsv(double h, double s, double v) { return {RgbOfHsv(h, s, v), HsvColour{h, s, v}}; }

// "La riga N: il colore "WHAT" ...": the sentence says why.
std::string Bad(std::int64_t lineNumber, std::string_view what, const i18n::CorePattern& sentence)
{
    return sentence({Line(lineNumber), what});
}

// The numbers of a colour's components, or none if one is not a number.
std::optional<std::vector<double>> Numbers(std::span<const std::string_view> parts)
{
    std::vector<double> values;
    for (std::string_view part : parts) {
        const std::optional<double> v = RealOf(part);
        if (!v)
            return std::nullopt;
        values.push_back(*v);
    }
    return values;
}

bool Within(const std::vector<double>& values, double low, double high)
{
    for (double v : values)
        if (v < low || v > high)
            return false;
    return true;
}

ColourOrReason ColourOfComponents(std::span<const std::string_view> parts, Model model, bool hsvForm,
                                  std::string_view text, std::int64_t lineNumber)
{
    const std::optional<std::vector<double>> values = Numbers(parts);
    if (!values)
        return Bad(lineNumber, text, kColourNotANumber);
    const std::vector<double>& v = *values;
    if (v.size() == 4) {
        if (!Within(v, 0, 100))
            return Bad(lineNumber, text, kColourCmykOutside);
        const StopColour rgb = RgbOfCmyk(v[0] / 100, v[1] / 100, v[2] / 100, v[3] / 100);
        return FromRgb(rgb.r, rgb.g, rgb.b);
    }
    if (v.size() != 3)
        return Bad(lineNumber, text, kColourComponents);
    if (hsvForm || model == Model::Hsv) {
        if (v[0] < 0 || v[0] > 360 || v[1] < 0 || v[1] > 1 || v[2] < 0 || v[2] > 1)
            return Bad(lineNumber, text, kColourHsvOutside);
        return FromHsv(v[0], v[1], v[2]);
    }
    if (!Within(v, 0, 255))
        return Bad(lineNumber, text, kColourOutside);
    return FromRgb(v[0], v[1], v[2]);
}

std::vector<std::string_view> Split(std::string_view s, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == separator) {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}


// One colour written as a single field.
ColourOrReason ColourOfToken(std::string_view token, Model model, std::int64_t lineNumber)
{
    const std::string_view text = token;
    if (const std::size_t at = token.find('@'); at != std::string_view::npos)
        token = token.substr(0, at); // transparency
    if (token.starts_with('#')) {
        if (token.size() != 7)
            return Bad(lineNumber, text, kColourNotHex);
        int rgb[3];
        for (int i = 0; i < 3; ++i) {
            const int high = HexValue(token[1 + 2 * i]);
            const int low = HexValue(token[2 + 2 * i]);
            if (high < 0 || low < 0)
                return Bad(lineNumber, text, kColourNotHex);
            rgb[i] = high * 16 + low;
        }
        return FromRgb(rgb[0], rgb[1], rgb[2]);
    }
    if (token.find('/') != std::string_view::npos) {
        const std::vector<std::string_view> parts = Split(token, '/');
        return ColourOfComponents(parts, model, false, text, lineNumber);
    }
    if (token.find('-', 1) != std::string_view::npos) {
        const std::vector<std::string_view> parts = Split(token, '-');
        if (parts.size() != 3)
            return Bad(lineNumber, text, kColourNotHsv);
        return ColourOfComponents(parts, model, true, text, lineNumber);
    }
    if (const std::optional<double> grey = RealOf(token)) {
        if (*grey < 0 || *grey > 255)
            return Bad(lineNumber, text, kColourGreyOutside);
        return FromRgb(*grey, *grey, *grey);
    }
    if (const std::optional<MapEntry> named = X11Colour(token))
        return FromRgb(named->R, named->G, named->B);
    return Bad(lineNumber, text, kColourUnknown);
}

// A colour from `count` fields: one token, or 3 or 4 separate components.
ColourOrReason ColourOfFields(std::span<const std::string_view> fields, Model model, std::int64_t lineNumber)
{
    if (fields.size() == 1)
        return ColourOfToken(fields.front(), model, lineNumber);
    std::string text;
    for (std::string_view f : fields) {
        if (!text.empty())
            text += ' ';
        text += f;
    }
    return ColourOfComponents(fields, model, false, text, lineNumber);
}

// Reads a "# KEY = value" comment into the header; returns a refusal reason.
std::optional<std::string> ReadComment(std::string_view comment, std::int64_t lineNumber, Header& header)
{
    comment = TrimBlanks(comment.substr(1));
    if (comment.starts_with("Name:")) {
        header.name = std::string(TrimBlanks(comment.substr(5)));
        return std::nullopt;
    }
    std::string upper(comment);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    if (upper.starts_with("CATEGORICAL")) {
        header.categorical = true;
        return std::nullopt;
    }
    if (!upper.starts_with("COLOR_MODEL"))
        return std::nullopt;
    std::string_view value = TrimBlanks(comment.substr(11));
    if (!value.starts_with('='))
        return std::nullopt;
    value = TrimBlanks(value.substr(1));
    bool blend = false;
    if (value.starts_with('+')) {
        blend = true;
        value.remove_prefix(1);
    }
    if (value == "hsv" || value == "HSV") {
        header.model = Model::Hsv;
        header.blendInHsv = blend || value == "hsv";
    } else if (value == "RGB" || value == "rgb") {
        header.model = Model::Rgb;
        header.blendInHsv = false;
    } else if (value == "CMYK" || value == "cmyk") {
        header.model = Model::Cmyk;
        header.blendInHsv = false;
    } else {
        return kModel({Line(lineNumber), value});
    }
    return std::nullopt;
}

struct DataLine {
    std::int64_t lineNumber = 0;
    std::vector<std::string_view> fields;
};

bool IsAnnotationFlag(std::string_view token) { return token == "L" || token == "U" || token == "B"; }

// The slice and key lines of the table, the header read on the way.
// Reads the "# KEY = value" comments of the whole file into the header.
std::optional<GradientsResult> ReadHeader(std::string_view text, Header& header)
{
    TextLineCursor lines(text);
    for (std::string_view raw; lines.next(raw);) {
        const std::string_view line = TrimBlanks(raw);
        if (!line.starts_with('#'))
            continue;
        if (auto reason = ReadComment(line, lines.lineNumber(), header))
            return GradientsResult::Refusal(lines.lineNumber(), std::move(*reason));
    }
    return std::nullopt;
}

// The slice and key lines of the table, parsed afresh at each walk: no line
// is kept, so memory follows what the lines make, not how many there are.
class DataLines {
public:
    explicit DataLines(std::string_view text) : text_(text) {}

    class Iterator {
    public:
        Iterator() = default; // the end
        explicit Iterator(std::string_view text) : lines_(text) { advance(); }
        const DataLine& operator*() const { return line_; }
        const DataLine* operator->() const { return &line_; }
        Iterator& operator++()
        {
            advance();
            return *this;
        }
        // Only the end is compared with.
        bool operator!=(const Iterator& other) const { return done_ != other.done_; }

    private:
        void advance()
        {
            for (std::string_view raw; lines_.next(raw);) {
                std::string_view line = TrimBlanks(raw);
                if (line.starts_with('#'))
                    continue;
                if (const std::size_t label = line.find(';'); label != std::string_view::npos)
                    line = line.substr(0, label);
                std::vector<std::string_view> fields = BlankSeparatedWords(line);
                if (fields.empty() || fields.front() == "B" || fields.front() == "F" || fields.front() == "N")
                    continue;
                if (fields.size() > 2 && IsAnnotationFlag(fields.back()))
                    fields.pop_back();
                line_ = {lines_.lineNumber(), std::move(fields)};
                done_ = false;
                return;
            }
            done_ = true;
        }

        TextLineCursor lines_{std::string_view()};
        DataLine line_;
        bool done_ = true;
    };

    Iterator begin() const { return Iterator(text_); }
    Iterator end() const { return Iterator(); }

private:
    std::string_view text_;
};

GradientsResult CategoricalTable(const DataLines& data, const Header& header)
{
    std::vector<MapEntry> colours;
    for (const DataLine& line : data) {
        const std::size_t n = line.fields.size();
        if (n != 2 && n != 4 && n != 5)
            return GradientsResult::Refusal(line.lineNumber, kNotCategory({Line(line.lineNumber)}));
        ColourOrReason colour
            = ColourOfFields(std::span(line.fields).subspan(1), header.model, line.lineNumber);
        if (auto* reason = std::get_if<std::string>(&colour))
            return GradientsResult::Refusal(line.lineNumber, std::move(*reason));
        colours.push_back(RoundedEntry(std::get<Colour>(colour).rgb));
    }
    NamedGradient gradient;
    gradient.name = header.name;
    const std::int64_t count = static_cast<std::int64_t>(colours.size());
    for (int k = 1; k <= kMapEntries; ++k)
        gradient.map(k) = colours[static_cast<std::size_t>((k - 1) * count / kMapEntries)];
    GradientsResult result;
    result.gradients.push_back(std::move(gradient));
    return result;
}

bool IsWhole(const StopColour& c)
{
    return c.r == std::floor(c.r) && c.g == std::floor(c.g) && c.b == std::floor(c.b);
}

// Whether z is exactly where some entry samples [lo, hi].
bool OnAnEntry(double z, double lo, double hi)
{
    const double place = std::round((z - lo) * (kMapEntries - 1) / (hi - lo));
    if (!(place >= 0 && place <= kMapEntries - 1))
        return false;
    return SamplePoint(static_cast<int>(place) + 1, lo, hi) == z;
}

GradientsResult SliceTable(const DataLines& data, const Header& header, std::int64_t firstLineNumber)
{
    std::vector<ColourStop> stops;
    std::vector<HsvColour> hsv;
    for (const DataLine& line : data) {
        const std::size_t n = line.fields.size();
        if (n != 4 && n != 8 && n != 10)
            return GradientsResult::Refusal(line.lineNumber, kNotSlice({Line(line.lineNumber)}));
        const std::size_t half = n / 2;
        const std::span<const std::string_view> fields(line.fields);
        const std::optional<double> z0 = RealOf(fields[0]);
        const std::optional<double> z1 = RealOf(fields[half]);
        if (!z0 || !z1)
            return GradientsResult::Refusal(line.lineNumber,
                                            kNotANumber({Line(line.lineNumber), !z0 ? fields[0] : fields[half]}));
        ColourOrReason c0 = ColourOfFields(fields.subspan(1, half - 1), header.model, line.lineNumber);
        if (auto* reason = std::get_if<std::string>(&c0))
            return GradientsResult::Refusal(line.lineNumber, std::move(*reason));
        ColourOrReason c1 = ColourOfFields(fields.subspan(half + 1), header.model, line.lineNumber);
        if (auto* reason = std::get_if<std::string>(&c1))
            return GradientsResult::Refusal(line.lineNumber, std::move(*reason));
        if (*z1 < *z0)
            return GradientsResult::Refusal(line.lineNumber, kBackwards({Line(line.lineNumber)}));
        if (!stops.empty() && *z0 != stops.back().x)
            return GradientsResult::Refusal(line.lineNumber, kGap({Line(line.lineNumber)}));
        stops.push_back({*z0, std::get<Colour>(c0).rgb});
        stops.push_back({*z1, std::get<Colour>(c1).rgb});
        hsv.push_back(std::get<Colour>(c0).hsv);
        hsv.push_back(std::get<Colour>(c1).hsv);
    }
    const double lo = stops.front().x;
    const double hi = stops.back().x;
    if (!(hi > lo))
        return GradientsResult::Refusal(
            firstLineNumber, QT_TRANSLATE_NOOP("formats", "Le fasce della tabella non coprono alcun "
                                                                  "intervallo: la prima z0 e l'ultima z1 coincidono."));

    NamedGradient gradient;
    gradient.name = header.name;
    if (header.blendInHsv) {
        gradient.map = SampleStops(stops, lo, hi, [&hsv](std::size_t i, double t) {
            const HsvColour& a = hsv[i];
            const HsvColour& b = hsv[i + 1];
            return RgbOfHsv(a.hue + t * (b.hue - a.hue), a.saturation + t * (b.saturation - a.saturation),
                            a.value + t * (b.value - a.value));
        });
    } else {
        gradient.map = SampleStops(stops, lo, hi);
    }
    bool exact = !header.blendInHsv;
    for (const ColourStop& stop : stops)
        exact = exact && IsWhole(stop.colour) && OnAnEntry(stop.x, lo, hi);
    gradient.synthesisTolerance = exact ? 0 : 1;
    GradientsResult result;
    result.gradients.push_back(std::move(gradient));
    return result;
}

std::optional<double> FirstNumber(const std::vector<std::string_view>& fields)
{
    return fields.empty() ? std::nullopt : RealOf(fields.front());
}

} // namespace

bool LooksLikeGmtPalette(std::string_view bytes)
{
    bytes = bytes.substr(0, 4096);
    std::size_t start = 0;
    for (int lines = 0; lines < 64 && start < bytes.size(); ++lines) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view line = TrimBlanks(bytes.substr(start, end - start));
        start = end + 1;
        if (line.starts_with('#')) {
            if (line.find("COLOR_MODEL") != std::string_view::npos)
                return true;
            continue;
        }
        if (const std::size_t label = line.find(';'); label != std::string_view::npos)
            line = line.substr(0, label);
        std::vector<std::string_view> fields = BlankSeparatedWords(line);
        if (fields.empty())
            continue;
        if (fields.size() > 2 && IsAnnotationFlag(fields.back()))
            fields.pop_back();
        if (!FirstNumber(fields))
            return false;
        const std::size_t n = fields.size();
        if (n == 2)
            return true;
        if (n != 4 && n != 8 && n != 10)
            return false;
        const std::optional<double> z1 = RealOf(fields[n / 2]);
        return z1 && *z1 > *FirstNumber(fields);
    }
    return false;
}

bool LooksLikeWholeGmtPalette(std::string_view bytes)
{
    bytes = bytes.substr(0, 4096);
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = bytes.size();
        const std::string_view line = TrimBlanks(bytes.substr(start, end - start));
        start = end + 1;
        if (line.empty())
            continue;
        if (line.starts_with('#')) {
            if (line.find("COLOR_MODEL") != std::string_view::npos)
                return true;
            continue;
        }
        // The first table line decides the look; what follows it must look
        // like a table again.
        return LooksLikeGmtPalette(bytes) && LooksLikeGmtPalette(bytes.substr(std::min(start, bytes.size())));
    }
    return false;
}

GradientsResult ReadGmtPalette(std::string_view bytes)
{
    Header header;
    if (std::optional<GradientsResult> refusal = ReadHeader(bytes, header))
        return std::move(*refusal);
    const DataLines data(bytes);
    const DataLines::Iterator first = data.begin();
    if (!(first != data.end()))
        return GradientsResult::Refusal(
            0, QT_TRANSLATE_NOOP("formats", "La tabella dei colori non contiene nessuna fascia."));
    if (header.categorical || first->fields.size() == 2)
        return CategoricalTable(data, header);
    return SliceTable(data, header, first->lineNumber);
}

std::string GmtPaletteText(const MapTableType& map, std::span<const PositionedKey> keys, std::string_view name)
{
    const auto colourOf = [&map](int entry) {
        const MapEntry& e = map(entry);
        return StopColour{static_cast<double>(EightBit(e.R)), static_cast<double>(EightBit(e.G)),
                          static_cast<double>(EightBit(e.B))};
    };
    const auto reproduces = [&](int first, int last) {
        const ColourStop ends[2] = {{first - 1.0, colourOf(first)}, {last - 1.0, colourOf(last)}};
        for (int k = first; k < last; ++k) {
            const MapEntry e = RoundedEntry(ColourAtX(ends, SamplePoint(k, 0, kMapEntries - 1)));
            if (e != RoundedEntry(colourOf(k)))
                return false;
        }
        return true;
    };
    const auto triplet = [&map](int entry) {
        const MapEntry& e = map(entry);
        return std::to_string(EightBit(e.R)) + '/' + std::to_string(EightBit(e.G)) + '/'
            + std::to_string(EightBit(e.B));
    };
    std::string text = "# Name: ";
    for (char c : name)
        text += (c == '\n' || c == '\r') ? ' ' : c; // a name is one line
    text += "\n# COLOR_MODEL = RGB\n";
    for (const LinearRun& run : SplitIntoLinearRuns(keys, reproduces)) {
        text += std::to_string(run.first - 1) + ' ' + triplet(run.first) + ' ' + std::to_string(run.last - 1) + ' '
            + triplet(run.flat ? run.first : run.last) + '\n';
    }
    return text;
}

} // namespace sfumatrix::formats
