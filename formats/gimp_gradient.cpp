/*
 * Reads GIMP .ggr text into segments and turns them into one named gradient. ParseGimpGradient
 * goes through the lines in file order: the header, an optional name, the segment count, then one
 * line per segment checked by ParseSegment. It stops at the first fault with a refusal that names
 * the 1-based line. ReadGimpGradient then tries KeysOfSegments, which keeps each segment's blend,
 * colour model and middle as positioned keys when every end and colour lands exactly on entries
 * and bytes; otherwise the segments are sampled. Writing goes to GimpGradientText and uses the
 * keys alone.
 */
#include "gimp_gradient.h"

#include "core_text.h"

#include "gimp_gradient_writer.h"
#include "text_lines.h"
#include "text_scan.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace sfumatrix::formats {

namespace {

// The sniffer only checks that the bytes start with this. The parser also needs the rest of the
// first line to be blank, so "GIMP Gradients" is sniffed but then refused.
constexpr std::string_view kHeader = "GIMP Gradient";
// Far more segments than any gradient has; a larger count is a broken file.
constexpr std::int64_t kMaxSegments = 1'000'000;



bool IsBlankLine(std::string_view line) { return BlankSeparatedWords(line).empty(); }

// The whole token must be consumed and the value must be finite, so "0.5x" and "inf" are refused
// even though from_chars alone would read "0.5" from the first and accept infinity from the
// second.
std::optional<double> RealOf(std::string_view token)
{
    double value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc() || end != token.data() + token.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Works like RealOf but for 64-bit integers. "1.0" is not whole here, because from_chars stops at
// the dot and the token is left unconsumed.
std::optional<std::int64_t> IntegerOf(std::string_view token)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc() || end != token.data() + token.size())
        return std::nullopt;
    return value;
}

// The line's number, for the sentences below that name it ("La riga %1").
std::string Line(std::int64_t lineNumber) { return std::to_string(lineNumber); }

const i18n::CorePattern kNotASegment{
    "formats",
    QT_TRANSLATE_NOOP(
        "formats", "La riga %1 non è un segmento del gradiente: servono 13 numeri (o 15), cioè le posizioni sinistra, "
                   "centrale e destra, i due colori R G B A, la funzione di fusione e il modello di colore.")};
const i18n::CorePattern kNotANumber{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1: \"%2\" non è un numero."), {2}};
const i18n::CorePattern kNotWhole{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1: \"%2\" non è un numero intero."), {2}};
const i18n::CorePattern kBlend{
    "formats",
    QT_TRANSLATE_NOOP("formats",
                      "La riga %1 indica una funzione di fusione sconosciuta (%2): quelle ammesse vanno da 0 a 5.")};
const i18n::CorePattern kModel{
    "formats",
    QT_TRANSLATE_NOOP("formats",
                      "La riga %1 indica un modello di colore sconosciuto (%2): quelli ammessi vanno da 0 a 2.")};
const i18n::CorePattern kEndType{
    "formats",
    QT_TRANSLATE_NOOP(
        "formats",
        "La riga %1 indica un tipo di colore sconosciuto per un estremo (%2): quelli ammessi vanno da 0 a 4.")};
const i18n::CorePattern kComponent{
    "formats",
    QT_TRANSLATE_NOOP("formats", "La riga %1 contiene una componente di colore fuori dall'intervallo da 0 a 1.")};
const i18n::CorePattern kOrder{
    "formats",
    QT_TRANSLATE_NOOP("formats",
                      "La riga %1 contiene posizioni fuori ordine: sinistra, centro e destra devono crescere.")};
const i18n::CorePattern kCount{
    "formats",
    QT_TRANSLATE_NOOP("formats",
                      "La riga %1 deve dare il numero dei segmenti del gradiente, un numero intero da 1 a 1000000.")};
const i18n::CorePattern kEndsEarly{
    "formats",
    QT_TRANSLATE_NOOP("formats",
                      "Il file finisce prima dell'ultimo segmento: la riga %1 ne annuncia %2 e ne seguono %3.")};
const i18n::CorePattern kFirstSegment{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1 dà il primo segmento, che deve cominciare da 0.")};
const i18n::CorePattern kGap{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1 dà un segmento che non comincia dove finisce il precedente.")};
const i18n::CorePattern kLastSegment{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1 dà l'ultimo segmento, che deve finire a 1.")};
const i18n::CorePattern kExtraLine{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1 è di troppo: i %2 segmenti annunciati sono già finiti.")};

// Only the failure is set; the name and segments stay empty, since the caller stops at the first
// refusal.
GradientReadResult Refusal(std::int64_t lineNumber, std::string reason)
{
    GradientReadResult result;
    result.failure = ImportFailure{lineNumber, std::move(reason)};
    return result;
}

// Both bounds are included, so components of exactly 0 and 1 pass.
bool InUnitRange(double c) { return c >= 0.0 && c <= 1.0; }

// One segment line, or the reason it is refused.
std::optional<std::string> ParseSegment(std::string_view line, std::int64_t lineNumber,
                                        GradientSegment& segment)
{
    // 13 tokens is a segment without end types. 15 tokens add the two end types, which are
    // range-checked but not kept.
    const std::vector<std::string_view> tokens = BlankSeparatedWords(line);
    if (tokens.size() != 13 && tokens.size() != 15)
        return kNotASegment({Line(lineNumber)});
    // Tokens 0-10 are the three places and the two RGBA colours (3-6 left, 7-10 right). All must
    // be numbers, but the alphas at 6 and 10 are neither range-checked nor stored.
    double reals[11];
    for (std::size_t i = 0; i < 11; ++i) {
        const std::optional<double> value = RealOf(tokens[i]);
        if (!value)
            return kNotANumber({Line(lineNumber), tokens[i]});
        reals[i] = *value;
    }
    // Codes past the tokens present stay 0, so a 13-token line passes the end-type check with both
    // at 0.
    std::int64_t codes[4] = {0, 0, 0, 0};
    for (std::size_t i = 11; i < tokens.size(); ++i) {
        const std::optional<std::int64_t> value = IntegerOf(tokens[i]);
        if (!value)
            return kNotWhole({Line(lineNumber), tokens[i]});
        codes[i - 11] = *value;
    }
    // codes[0] is the blend, codes[1] the colour model and codes[2..3] the end types. The first
    // code out of range is the one reported.
    if (codes[0] < 0 || codes[0] > 5)
        return kBlend({Line(lineNumber), std::to_string(codes[0])});
    if (codes[1] < 0 || codes[1] > 2)
        return kModel({Line(lineNumber), std::to_string(codes[1])});
    for (int end = 2; end < 4; ++end)
        if (codes[end] < 0 || codes[end] > 4)
            return kEndType({Line(lineNumber), std::to_string(codes[end])});
    // Only the RGB components of both ends are checked; 6 and 10, the alphas, are skipped.
    for (int i : {3, 4, 5, 7, 8, 9})
        if (!InUnitRange(reals[i]))
            return kComponent({Line(lineNumber)});
    // The segment is filled before the order check, so a refused line leaves it partly written;
    // ParseGimpGradient throws it away on refusal.
    segment.left = reals[0];
    segment.middle = reals[1];
    segment.right = reals[2];
    segment.leftColour = {reals[3], reals[4], reals[5]};
    segment.rightColour = {reals[7], reals[8], reals[9]};
    // The range checks above keep these casts within 0..5 and 0..2.
    segment.blend = static_cast<GradientSegment::Blend>(codes[0]);
    segment.colouring = static_cast<GradientSegment::Colouring>(codes[1]);
    // Equal places are allowed, so a zero-width segment such as "0.5 0.5 0.5" is accepted here.
    if (!(segment.left <= segment.middle && segment.middle <= segment.right))
        return kOrder({Line(lineNumber)});
    return std::nullopt;
}

} // namespace

GradientReadResult ParseGimpGradient(std::string_view bytes)
{
    const std::vector<std::string> lines = SplitTextLines(bytes);
    if (lines.empty() || !lines.front().starts_with(kHeader)
        || !IsBlankLine(std::string_view(lines.front()).substr(kHeader.size())))
        return Refusal(
            1, QT_TRANSLATE_NOOP("formats",
                                 "Il file non è un gradiente di GIMP: la prima riga deve essere \"GIMP Gradient\"."));

    GradientReadResult result;
    // `next` is the 0-based index of the line being read, and refusals name it as next + 1.
    std::size_t next = 1;
    // "Name:" is recognised only on the line right after the header and only at its very start;
    // any other line there is taken as the count.
    if (next < lines.size() && lines[next].starts_with("Name:")) {
        std::string_view name = std::string_view(lines[next]).substr(5);
        while (!name.empty() && IsBlank(name.front()))
            name.remove_prefix(1);
        while (!name.empty() && IsBlank(name.back()))
            name.remove_suffix(1);
        result.name = name;
        ++next;
    }
    const std::int64_t countLine = static_cast<std::int64_t>(next) + 1;
    const std::vector<std::string_view> countTokens
        = next < lines.size() ? BlankSeparatedWords(lines[next]) : std::vector<std::string_view>{};
    const std::optional<std::int64_t> count
        = countTokens.size() == 1 ? IntegerOf(countTokens.front()) : std::nullopt;
    // The count line must hold one integer from 1 to kMaxSegments. A file that ends after the
    // header or the name line reaches this refusal with an empty token list.
    if (!count || *count < 1 || *count > kMaxSegments)
        return Refusal(countLine, kCount({Line(countLine)}));
    ++next;

    for (std::int64_t s = 0; s < *count; ++s, ++next) {
        const std::int64_t lineNumber = static_cast<std::int64_t>(next) + 1;
        // Running out of lines is refused at the count line, together with s, the number of
        // segments already read. A count of 3 followed by two segment lines gives "annuncia 3 e ne
        // seguono 2".
        if (next >= lines.size())
            return Refusal(countLine, kEndsEarly({Line(countLine), std::to_string(*count), std::to_string(s)}));
        GradientSegment segment;
        if (auto reason = ParseSegment(lines[next], lineNumber, segment))
            return Refusal(lineNumber, std::move(*reason));
        // Places are compared exactly, not within a tolerance. Each left must be the very double
        // the previous right was read as, or 0.0 for the first segment, so "0.5" and "0.50" join
        // but "0.5" and "0.5000001" do not.
        const double expectedLeft = result.segments.empty() ? 0.0 : result.segments.back().right;
        if (segment.left != expectedLeft)
            return Refusal(lineNumber, (result.segments.empty() ? kFirstSegment : kGap)({Line(lineNumber)}));
        result.segments.push_back(segment);
    }
    // After the loop `next` is one past the last segment's index, which equals that line's 1-based
    // number. With segment lines at indices 2 and 3, lastLine is 4.
    const std::int64_t lastLine = static_cast<std::int64_t>(next);
    // The count is at least 1, so segments is never empty here.
    if (result.segments.back().right != 1.0)
        return Refusal(lastLine, kLastSegment({Line(lastLine)}));
    // Blank lines after the last segment are accepted; the first non-blank line is refused as
    // extra.
    for (; next < lines.size(); ++next) {
        if (!IsBlankLine(lines[next])) {
            const std::int64_t lineNumber = static_cast<std::int64_t>(next) + 1;
            return Refusal(lineNumber, kExtraLine({Line(lineNumber), std::to_string(*count)}));
        }
    }
    return result;
}

bool LooksLikeGimpGradient(std::string_view bytes) { return bytes.starts_with(kHeader); }

namespace {

// How far from a whole number a place times 255, a colour times 255 or a
// middle from the half may stray and still count as it: a file's decimals
// are rounded.
constexpr double kOnGrid = 1e-9;

// Example: 0.5 * 255 = 127.5 is half a unit from a whole number and gives nothing, while 0.2 * 255
// lands within kOnGrid of 51 and gives 51.
std::optional<int> Whole(double x)
{
    const double nearest = std::round(x);
    if (std::abs(x - nearest) > kOnGrid)
        return std::nullopt;
    return static_cast<int>(nearest);
}

// Each component must be a whole number of 255ths. A component of 0.5 (127.5) gives nothing, which
// sends the whole gradient to sampling.
std::optional<MapEntry> EntryColour(const GradientColour& c)
{
    const std::optional<int> r = Whole(c.r * 255.0);
    const std::optional<int> g = Whole(c.g * 255.0);
    const std::optional<int> b = Whole(c.b * 255.0);
    if (!r || !g || !b)
        return std::nullopt;
    return MapEntry{static_cast<std::int16_t>(*r), static_cast<std::int16_t>(*g), static_cast<std::int16_t>(*b)};
}

SegmentSpace SpaceOf(GradientSegment::Colouring colouring)
{
    switch (colouring) {
    case GradientSegment::Colouring::HsvCounterClockwise:
        return SegmentSpace::HsvCcw;
    case GradientSegment::Colouring::HsvClockwise:
        return SegmentSpace::HsvCw;
    case GradientSegment::Colouring::Rgb:
        break;
    }
    return SegmentSpace::Rgb;
}

} // namespace

// n segments give n + 1 keys, so more segments than kMaxKeyColors − 1 cannot become keys.
std::optional<std::vector<PositionedKey>> KeysOfSegments(std::span<const GradientSegment> segments)
{
    if (segments.size() + 1 > static_cast<std::size_t>(kMaxKeyColors))
        return std::nullopt;
    std::vector<PositionedKey> keys;
    bool anyKind = false;
    for (const GradientSegment& segment : segments) {
        // Places become entries by multiplying by 255 and adding 1: place 0 is entry 1, place 1 is
        // entry 256 and place 0.2 is entry 52.
        const std::optional<int> left = Whole(segment.left * 255.0);
        const std::optional<int> right = Whole(segment.right * 255.0);
        const std::optional<MapEntry> from = EntryColour(segment.leftColour);
        const std::optional<MapEntry> to = EntryColour(segment.rightColour);
        // A segment must span at least one entry step, so the zero-width segments the parser
        // accepts give no keys here.
        if (!left || !right || !from || !to || *right <= *left)
            return std::nullopt;
        // A key is one colour: the segment must start with the colour the previous one ends with.
        if (!keys.empty() && MapEntry{keys.back().R, keys.back().G, keys.back().B} != *from)
            return std::nullopt;
        // The middle is kept relative to the segment's span: left 0.2, middle 0.3 and right 0.6
        // give 0.25. A value within kOnGrid of 0.5 is snapped, so a halfway middle written as a
        // rounded decimal counts as exactly half.
        double midpoint = (segment.middle - segment.left) / (segment.right - segment.left);
        if (std::abs(midpoint - 0.5) <= kOnGrid)
            midpoint = 0.5;
        if (!IsValidMidpoint(midpoint))
            return std::nullopt;
        const SegmentKind kind{SpaceOf(segment.colouring), static_cast<SegmentBlend>(segment.blend), midpoint};
        anyKind = anyKind || !kind.isDefault();
        // Only the first segment adds its start key. For later segments the start is the previous
        // end key, which takes this segment's kind, because a key's kind governs the segment after
        // it.
        if (keys.empty())
            keys.push_back(PositionedKey{from->R, from->G, from->B, *left + 1, kind});
        else
            keys.back().kind = kind;
        // The end key keeps the default kind unless a following segment overwrites it.
        keys.push_back(PositionedKey{to->R, to->G, to->B, *right + 1});
    }
    // Segments that are all of the default kind give nothing, so a plain linear RGB gradient is
    // sampled. ArePositionsValid then checks the finished list as a whole.
    if (!anyKind || !ArePositionsValid(keys))
        return std::nullopt;
    return keys;
}

GradientsResult ReadGimpGradient(std::string_view bytes)
{
    GradientReadResult read = ParseGimpGradient(bytes);
    if (read.failure)
        return GradientsResult::Refusal(read.failure->lineNumber, std::move(read.failure->reason));
    GradientsResult result;
    if (std::optional<std::vector<PositionedKey>> keys = KeysOfSegments(read.segments)) {
        // The map is generated from the keys themselves, so it is exactly what those keys give.
        const MapTableType map = GeneratePositionedMap(*keys).map;
        result.gradients.push_back(NamedGradient{std::move(read.name), map, 0, {}, std::move(*keys)});
        return result;
    }
    result.gradients.push_back(NamedGradient{std::move(read.name), SampleGradient(read.segments), 1, {}});
    return result;
}

// The map argument is ignored, and the file text comes from the keys alone.
std::string GimpGradientFileText(const MapTableType&, std::span<const PositionedKey> keys, std::string_view name)
{
    return GimpGradientText(keys, name);
}

} // namespace sfumatrix::formats
