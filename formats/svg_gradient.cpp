#include "svg_gradient.h"

#include "core_text.h"

#include "css_colour.h"
#include "eight_bit.h"
#include "stop_sampling.h"
#include "text_scan.h"
#include "xml_tree.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

namespace sfumatrix::formats {

namespace {

const i18n::CorePattern kSkippedGradient{
    "formats",
    QT_TRANSLATE_NOOP("formats", "Il gradiente \"%1\" alla riga %2 non ha punti di colore: è stato saltato."),
    {1}};

constexpr std::size_t kSniffBytes = 4096;



bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The value of `property` in a style attribute ("stop-color: red; ..."): the
// last declaration of it, without "!important".
std::optional<std::string_view> StyleValue(const XmlElement& element, std::string_view property)
{
    const std::string* style = element.attribute("style");
    if (!style)
        return std::nullopt;
    std::optional<std::string_view> found;
    std::string_view rest = *style;
    while (!rest.empty()) {
        const std::size_t semicolon = rest.find(';');
        const std::string_view declaration = rest.substr(0, semicolon);
        rest = semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1);
        const std::size_t colon = declaration.find(':');
        if (colon == std::string_view::npos || !EqualsIgnoringCase(TrimSpace(declaration.substr(0, colon)), property))
            continue;
        std::string_view value = TrimSpace(declaration.substr(colon + 1));
        if (const std::size_t bang = value.find('!'); bang != std::string_view::npos)
            value = TrimSpace(value.substr(0, bang));
        found = value;
    }
    return found;
}

// An element and the elements it sits in, outermost first.
using Ancestry = std::vector<const XmlElement*>;

// The `color` property the element holds: its own (style first, then the
// attribute), else its parent's, up to black. A value that is not a colour is
// dropped, as CSS drops it; currentColor and inherit take the parent's.
RgbColour ColourProperty(const Ancestry& ancestry)
{
    for (auto it = ancestry.rbegin(); it != ancestry.rend(); ++it) {
        const XmlElement* element = *it;
        std::optional<std::string_view> values[2] = {StyleValue(*element, "color"), std::nullopt};
        if (const std::string* attribute = element->attribute("color"))
            values[1] = *attribute;
        for (const std::optional<std::string_view>& value : values) {
            if (!value)
                continue;
            if (EqualsIgnoringCase(TrimSpace(*value), "inherit"))
                break;
            const std::optional<CssColour> colour = ParseCssColour(*value);
            if (colour && colour->isCurrentColour)
                break;
            if (colour)
                return colour->rgb;
        }
    }
    return {};
}

RgbColour StopColour(const Ancestry& stop)
{
    std::optional<std::string_view> value = StyleValue(*stop.back(), "stop-color");
    if (!value)
        if (const std::string* attribute = stop.back()->attribute("stop-color"))
            value = *attribute;
    if (!value)
        return {}; // black, SVG's initial stop colour
    const std::optional<CssColour> colour = ParseCssColour(*value);
    if (!colour)
        return {};
    return colour->isCurrentColour ? ColourProperty(stop) : colour->rgb;
}

// An offset: a number or a percentage; anything else counts as 0.
double OffsetOf(const XmlElement& stop)
{
    const std::string* attribute = stop.attribute("offset");
    if (!attribute)
        return 0.0;
    std::string_view text = TrimSpace(*attribute);
    const bool percent = text.ends_with('%');
    if (percent)
        text.remove_suffix(1);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return 0.0;
    return std::clamp(percent ? value / 100.0 : value, 0.0, 1.0);
}

struct GradientElement {
    const XmlElement* element = nullptr;
    bool linear = false;
    std::vector<ColourStop> stops; // its own
};

// The element's href, xlink:href or any prefix's, plain href first.
const std::string* HrefOf(const XmlElement& element)
{
    if (const std::string* href = element.attribute("href"))
        return href;
    for (const auto& [name, value] : element.attributes)
        if (LocalName(name) == "href")
            return &value;
    return nullptr;
}

// The gradient elements under `element`, in file order; the line of the
// linear one too many (past kMostGradients), if the file has it.
std::optional<std::int64_t> CollectGradients(const XmlElement& element, Ancestry& ancestry,
                                             std::vector<GradientElement>& gradients, std::size_t& linearCount)
{
    for (const XmlElement& child : element.children) {
        const std::string_view name = LocalName(child.name);
        if (name == "linearGradient" && linearCount++ == kMostGradients)
            return child.line;
        ancestry.push_back(&child);
        if (name == "linearGradient" || name == "radialGradient") {
            GradientElement gradient{&child, name == "linearGradient", {}};
            double highest = 0.0;
            for (const XmlElement& stop : child.children) {
                if (LocalName(stop.name) != "stop")
                    continue;
                ancestry.push_back(&stop);
                highest = std::max(highest, OffsetOf(stop));
                const RgbColour c = StopColour(ancestry);
                gradient.stops.push_back(ColourStop{highest, {c.r, c.g, c.b}});
                ancestry.pop_back();
            }
            gradients.push_back(std::move(gradient));
        }
        if (auto tooMany = CollectGradients(child, ancestry, gradients, linearCount))
            return tooMany;
        ancestry.pop_back();
    }
    return std::nullopt;
}

// For each gradient, the one whose stops it takes: itself when it has stops,
// else the one its href leads to, following chains; itself, without stops,
// when the chain breaks or comes round a cycle. Each gradient is walked once.
std::vector<std::size_t> StopSources(const std::vector<GradientElement>& gradients,
                                     const std::map<std::string, std::size_t, std::less<>>& byId)
{
    constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
    std::vector<std::size_t> sources(gradients.size(), kUnknown);
    std::vector<bool> onPath(gradients.size(), false);
    for (std::size_t start = 0; start < gradients.size(); ++start) {
        std::vector<std::size_t> path;
        std::size_t at = start;
        std::size_t found = kUnknown;
        while (sources[at] == kUnknown && !onPath[at]) {
            if (!gradients[at].stops.empty()) {
                found = at;
                break;
            }
            path.push_back(at);
            onPath[at] = true;
            const std::string* href = HrefOf(*gradients[at].element);
            const std::string_view target = href ? TrimSpace(*href) : std::string_view();
            const auto next = target.starts_with('#') ? byId.find(target.substr(1)) : byId.end();
            if (next == byId.end())
                break;
            at = next->second;
        }
        if (found == kUnknown && sources[at] != kUnknown && !onPath[at])
            found = sources[at];
        for (std::size_t i : path) {
            onPath[i] = false;
            sources[i] = found == kUnknown ? i : found;
        }
        if (sources[start] == kUnknown)
            sources[start] = found == kUnknown ? start : found;
    }
    return sources;
}

// A valid XML id made of the name's ASCII letters, digits, '-', '_' and '.';
// anything else becomes '_'.
std::string IdOf(std::string_view name)
{
    std::string id;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
            id += static_cast<char>(c);
        } else {
            while (c >= 0x80 && i + 1 < name.size() && (static_cast<unsigned char>(name[i + 1]) & 0xc0) == 0x80)
                ++i; // one mark for a whole UTF-8 character
            id += '_';
        }
    }
    if (id.empty() || !(std::isalpha(static_cast<unsigned char>(id.front())) || id.front() == '_'))
        id.insert(0, "g_");
    return id;
}

double OffsetOfEntry(int entry) { return (entry - 1) / 255.0; }

std::string Decimal(double value)
{
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (error != std::errc())
        throw std::logic_error("an offset does not fit its buffer");
    return std::string(text, end);
}

std::string HexColour(const PositionedKey& key)
{
    constexpr const char* kDigits = "0123456789abcdef";
    std::string text = "#";
    for (std::int16_t c : {key.R, key.G, key.B}) {
        const std::uint8_t byte = EightBit(c);
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xf];
    }
    return text;
}

} // namespace

bool LooksLikeSvgGradient(std::string_view bytes)
{
    const std::string_view head = bytes.substr(0, kSniffBytes);
    return head.find("<svg") != std::string_view::npos || head.find(":svg") != std::string_view::npos;
}

GradientsResult ReadSvgGradient(std::string_view bytes)
{
    const XmlParseResult parsed = ParseXml(bytes);
    if (parsed.failure)
        return GradientsResult::Refusal(parsed.failure->lineNumber, parsed.failure->reason);
    std::vector<GradientElement> gradients;
    Ancestry ancestry;
    std::size_t linearElements = 0;
    if (auto line = CollectGradients(parsed.document, ancestry, gradients, linearElements))
        return GradientsResult::Refusal(*line, TooManyGradientsAtLine(*line));

    std::map<std::string, std::size_t, std::less<>> byId; // the first of an id counts
    for (std::size_t i = 0; i < gradients.size(); ++i)
        if (const std::string* id = gradients[i].element->attribute("id"))
            byId.emplace(*id, i);

    const std::vector<std::size_t> sources = StopSources(gradients, byId);
    GradientsResult result;
    int linearCount = 0;
    for (const GradientElement& gradient : gradients) {
        if (!gradient.linear)
            continue;
        ++linearCount;
        const std::string* id = gradient.element->attribute("id");
        std::string name = id && !id->empty() ? *id : "Gradiente " + std::to_string(linearCount);
        const GradientElement* source = &gradients[sources[&gradient - gradients.data()]];
        if (source->stops.empty()) {
            result.warnings.push_back(kSkippedGradient({name, std::to_string(gradient.element->line)}));
            continue;
        }
        result.gradients.push_back(NamedGradient{std::move(name), SampleStops(source->stops, 0.0, 1.0), 1});
    }
    if (linearCount == 0)
        return GradientsResult::Refusal(
            0, QT_TRANSLATE_NOOP("formats", "Il file non contiene nessun gradiente lineare (linearGradient)."));
    if (result.gradients.empty()) {
        GradientsResult refusal = GradientsResult::Refusal(
            0, QT_TRANSLATE_NOOP(
                   "formats", "Nessun gradiente lineare del file ha punti di colore (stop), né propri né ereditati."));
        return refusal;
    }
    return result;
}

std::string SvgGradientText(const MapTableType& /*map*/, std::span<const PositionedKey> keys, std::string_view name)
{
    if (!ArePositionsValid(keys))
        throw std::invalid_argument("a gradient needs a valid positioned key list");
    const std::string id = IdOf(name);
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"32\">\n"
                       "  <title>" + XmlEscaped(name) + "</title>\n"
                       "  <defs>\n"
                       "    <linearGradient id=\"" + id + "\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\">\n";
    // Only the keys: a reader draws straight lines between them, within a
    // unit of the generation's own steps.
    for (const PositionedKey& key : keys)
        text += "      <stop offset=\"" + Decimal(OffsetOfEntry(key.position)) + "\" stop-color=\"" + HexColour(key)
            + "\"/>\n";
    text += "    </linearGradient>\n"
            "  </defs>\n"
            "  <rect width=\"256\" height=\"32\" fill=\"url(#" + id + ")\"/>\n"
            "</svg>\n";
    return text;
}

} // namespace sfumatrix::formats
