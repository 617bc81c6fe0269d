/*
 * Reads Photoshop gradients from the "8BGR" binary layout and writes version 3. Version 3 stores
 * fixed stop records and version 5 stores an action descriptor. Both readers turn each gradient's
 * stops into PhotoshopStop values with RGB colours and pass them to Sampled. Sampled sorts them
 * over locations 0..4096 and samples the map, bending each segment by a midpoint taken from the
 * stop that starts it in version 3 and the stop that ends it in version 5. Any malformed byte
 * throws ByteFormatError carrying its offset, which ReadPhotoshopGradient turns into a refusal of
 * the whole file.
 */
#include "photoshop_gradient.h"

#include "core_text.h"

#include "action_descriptor.h"
#include "big_endian_reader.h"
#include "colour_models.h"
#include "eight_bit.h"
#include "linear_runs.h"
#include "stop_sampling.h"

#include <algorithm>
#include <vector>

namespace sfumatrix::formats {

namespace {

// Messages name the byte offset where reading stopped, since a binary file has no line to point
// to.
const i18n::CorePattern kCatalogue{
    "formats",
    QT_TRANSLATE_NOOP(
        "formats", "Il gradiente usa al byte %1 un colore di catalogo (Pantone e simili), che non si può convertire.")};
const i18n::CorePattern kModel{
    "formats", QT_TRANSLATE_NOOP("formats", "Il gradiente usa al byte %1 un modello di colore sconosciuto (%2).")};
const i18n::CorePattern kKind{
    "formats", QT_TRANSLATE_NOOP("formats", "Il gradiente dà al byte %1 un tipo di colore sconosciuto (%2).")};
const i18n::CorePattern kNoStops{
    "formats", QT_TRANSLATE_NOOP("formats", "Il gradiente \"%1\" non ha punti di colore (al byte %2)."), {1}};
const i18n::CorePattern kMissingField{
    "formats", QT_TRANSLATE_NOOP("formats", "L'oggetto al byte %1 non ha il campo \"%2\"."), {2}};
const i18n::CorePattern kModelNamed{
    "formats",
    QT_TRANSLATE_NOOP("formats", "Il gradiente usa al byte %1 un modello di colore sconosciuto (\"%2\")."),
    {2}};
const i18n::CorePattern kNotAnObject{
    "formats", QT_TRANSLATE_NOOP("formats", "L'elemento al byte %1 dell'elenco dei gradienti non è un oggetto.")};
const i18n::CorePattern kNoise{
    "formats",
    QT_TRANSLATE_NOOP("formats",
                      "Il gradiente di rumore \"%1\" al byte %2 è stato saltato: i suoi colori sono casuali."),
    {1}};
const i18n::CorePattern kStopNotObject{"formats",
                                       QT_TRANSLATE_NOOP("formats", "Il punto di colore al byte %1 non è un oggetto.")};
const i18n::CorePattern kDescriptorVersion{
    "formats", QT_TRANSLATE_NOOP("formats", "Il descrittore al byte %1 non è della versione 16, l'unica conosciuta.")};
const i18n::CorePattern kTooMany{
    "formats",
    QT_TRANSLATE_NOOP("formats",
                      "L'elemento al byte %1 apre un gradiente di troppo: il file contiene più di %2 gradienti.")};
const i18n::CorePattern kVersion{
    "formats",
    QT_TRANSLATE_NOOP("formats", "Il gradiente è della versione %1 (al byte %2): si leggono solo la 3 e la 5.")};

// The four bytes a file must start with; LooksLikePhotoshopGradient checks only these.
constexpr std::string_view kSignature = "8BGR";
// The far end of the location scale: Sampled samples 0..4096, and LocationOf(256) is exactly 4096.
constexpr double kLastLocation = 4096;

struct PhotoshopStop {
    double location = 0;
    // A midpoint of 50 makes Bent return t unchanged, so the segment is a straight blend.
    double midpoint = 50; // %
    StopColour colour;
};

// Where a segment's midpoint is stored: version 5 keeps it on the stop that
// ends the segment, version 3 (.grd v3, .jgd, .PspGradient) on the one that
// starts it.
enum class MidpointOn { LaterStop, StartingStop };

// The fraction between two stops bent by the segment's midpoint.
double Bent(double t, double midpointPercent)
{
    // Piecewise linear: t in 0..m maps to 0..0.5 and t in m..1 maps to 0.5..1, so the blend is
    // half-way exactly at the midpoint. With a midpoint of 25, t = 0.25 gives 0.5 and t = 0.625
    // gives 0.5 + 0.5 * 0.375 / 0.75 = 0.75. The m > 0 test sends t = 0 to 0 when the midpoint is
    // 0.
    const double m = std::clamp(midpointPercent / 100.0, 0.0, 1.0);
    if (t <= m)
        return m > 0 ? 0.5 * t / m : 0.0;
    return 0.5 + 0.5 * (t - m) / (1.0 - m);
}

MapTableType Sampled(std::vector<PhotoshopStop> stops, MidpointOn midpointOn)
{
    // Stable, so stops at the same location keep file order, and the lambda's stops[i] and stops[i
    // + 1] index this same sorted order.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const PhotoshopStop& a, const PhotoshopStop& b) { return a.location < b.location; });
    std::vector<ColourStop> placed;
    placed.reserve(stops.size());
    for (const PhotoshopStop& stop : stops)
        placed.push_back({stop.location, stop.colour});
    // The callback blends placed[i] into placed[i + 1]. It takes the midpoint from stops[i] when
    // it sits on the starting stop (version 3) and from stops[i + 1] when it sits on the later one
    // (version 5).
    return SampleStops(placed, 0, kLastLocation, [&](std::size_t i, double t) {
        const double midpoint = stops[midpointOn == MidpointOn::StartingStop ? i : i + 1].midpoint;
        return LinearBlend(placed[i].colour, placed[i + 1].colour, Bent(t, midpoint));
    });
}

constexpr StopColour kBlack{0, 0, 0};
constexpr StopColour kWhite{255, 255, 255};

// Each byte is taken as a Latin-1 code point. Bytes below 0x80 pass through; higher ones become
// two UTF-8 bytes, so 0xE9 becomes C3 A9.
std::string Latin1ToUtf8(std::string_view bytes)
{
    std::string text;
    for (char c : bytes) {
        const auto code = static_cast<std::uint8_t>(c);
        if (code < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return text;
}

// ---- Version 3

StopColour ColourOfVersion3(std::uint16_t model, const std::uint16_t (&c)[4], std::size_t offset)
{
    // Components are 16-bit. RGB scales 0..65535 to 0..255, and HSV scales hue to 0..360 degrees
    // and the rest to 0..1. CMYK is stored inverted, so 1 - c / 65535 gives the amount. Lab keeps
    // L in hundredths and a, b as signed hundredths. Model 8 is darkness out of 10000, clamped
    // there, so 2500 gives grey 255 * 0.75 = 191.25.
    switch (model) {
    case 0:
        return {c[0] * 255.0 / 65535, c[1] * 255.0 / 65535, c[2] * 255.0 / 65535};
    case 1:
        return RgbOfHsv(c[0] * 360.0 / 65535, c[1] / 65535.0, c[2] / 65535.0);
    case 2:
        return RgbOfCmyk(1 - c[0] / 65535.0, 1 - c[1] / 65535.0, 1 - c[2] / 65535.0, 1 - c[3] / 65535.0);
    case 7:
        return RgbOfLab(c[0] / 100.0, static_cast<std::int16_t>(c[1]) / 100.0, static_cast<std::int16_t>(c[2]) / 100.0);
    case 8: {
        const double grey = 255.0 * (1.0 - std::min(c[0], std::uint16_t{10000}) / 10000.0);
        return {grey, grey, grey};
    }
    default:
        break;
    }
    // Models 3..6, 10 and 11 are refused as catalogue colours; any other unhandled model is
    // refused as unknown, both naming the colour's offset.
    if (model <= 6 || model == 10 || model == 11)
        throw ByteFormatError(offset, kCatalogue({std::to_string(offset)}));
    throw ByteFormatError(offset, kModel({std::to_string(offset), std::to_string(model)}));
}

StopColour ColourOfKind(std::uint16_t kind, const StopColour& own, std::size_t offset)
{
    // Kind 0 keeps the stop's own colour, 1 gives black and 2 white; any other kind refuses the
    // file at the kind's offset.
    switch (kind) {
    case 0: return own;
    case 1: return kBlack;
    case 2: return kWhite;
    default:
        throw ByteFormatError(offset, kKind({std::to_string(offset), std::to_string(kind)}));
    }
}

void ReadVersion3(BigEndianReader& reader, GradientsResult& result)
{
    const std::uint16_t count = reader.u16();
    // The count is 16-bit, so version 3 holds at most 65535 gradients, below kMostGradients, and
    // no limit check is needed.
    for (std::uint16_t g = 0; g < count; ++g) {
        NamedGradient gradient;
        const std::size_t nameLength = reader.u8();
        gradient.name = Latin1ToUtf8(reader.bytes(nameLength));
        const std::size_t stopsOffset = reader.offset();
        const std::uint16_t stopCount = reader.u16();
        // A gradient with no stops has nothing to sample and refuses the file, naming it and the
        // offset of its stop count.
        if (stopCount == 0)
            throw ByteFormatError(stopsOffset, kNoStops({gradient.name, std::to_string(stopsOffset)}));
        // Each stop takes 4 + 4 + 2 + 8 + 2 = 20 bytes: location, midpoint, model, four components
        // and kind. The total is asked of the reader before the stops are reserved and read.
        reader.need(20 * static_cast<std::size_t>(stopCount));
        std::vector<PhotoshopStop> stops;
        stops.reserve(stopCount);
        for (std::uint16_t s = 0; s < stopCount; ++s) {
            PhotoshopStop stop;
            stop.location = reader.u32();
            stop.midpoint = reader.u32();
            const std::size_t colourOffset = reader.offset();
            const std::uint16_t model = reader.u16();
            std::uint16_t components[4];
            for (std::uint16_t& c : components)
                c = reader.u16();
            const std::size_t kindOffset = reader.offset();
            const std::uint16_t kind = reader.u16();
            // The model is converted only for kind 0, so a black or white stop whose model is
            // unknown still reads.
            const StopColour own = kind == 0 ? ColourOfVersion3(model, components, colourOffset) : kBlack;
            stop.colour = ColourOfKind(kind, own, kindOffset);
            stops.push_back(stop);
        }
        // Transparency stops, 10 bytes each, and 6 trailing bytes are read past; opacity does not
        // reach the map.
        const std::uint16_t transparencyCount = reader.u16();
        reader.bytes(10 * static_cast<std::size_t>(transparencyCount));
        reader.bytes(6);
        gradient.map = Sampled(std::move(stops), MidpointOn::StartingStop);
        // Locations on a 4096 scale seldom land exactly on a map entry, so the sampled channels
        // may round either way.
        gradient.synthesisTolerance = 1;
        result.gradients.push_back(std::move(gradient));
    }
}

// ---- Version 5

[[noreturn]] void Missing(const DescriptorItem& object, std::string_view what)
{
    throw ByteFormatError(object.offset, kMissingField({std::to_string(object.offset), what}));
}

// Accepts the three numeric item types, "doub", "UntF" and "long". A missing key or any other type
// refuses the file, naming the object's offset and the key.
double NumberOf(const DescriptorItem& object, std::string_view key)
{
    const DescriptorItem* item = object.find(key);
    if (!item || (item->type != "doub" && item->type != "UntF" && item->type != "long"))
        Missing(object, key);
    return item->number;
}

StopColour ColourOfObject(const DescriptorItem& colour)
{
    const std::string& kind = colour.text;
    if (kind == "RGBC") {
        // Colour is read from Rd, Grn and Bl in 0..255. Only when "Rd  " is absent and "redFloat"
        // is present are the float fields read instead, scaled from 0..1 by 255.
        if (!colour.find("Rd  ") && colour.find("redFloat"))
            return {255 * NumberOf(colour, "redFloat"), 255 * NumberOf(colour, "greenFloat"),
                    255 * NumberOf(colour, "blueFloat")};
        return {NumberOf(colour, "Rd  "), NumberOf(colour, "Grn "), NumberOf(colour, "Bl  ")};
    }
    // Hue passes as is, while saturation and brightness are percentages brought to 0..1.
    if (kind == "HSBC")
        return RgbOfHsv(NumberOf(colour, "H   "), NumberOf(colour, "Strt") / 100, NumberOf(colour, "Brgh") / 100);
    if (kind == "LbCl")
        return RgbOfLab(NumberOf(colour, "Lmnc"), NumberOf(colour, "A   "), NumberOf(colour, "B   "));
    // CMYK percentages are divided to 0..1 and, unlike version 3, are not inverted.
    if (kind == "CMYC")
        return RgbOfCmyk(NumberOf(colour, "Cyn ") / 100, NumberOf(colour, "Mgnt") / 100,
                         NumberOf(colour, "Ylw ") / 100, NumberOf(colour, "Blck") / 100);
    if (kind == "Grsc") {
        // Gry is the percentage of black, so 25 gives 255 * 0.75 = 191.25.
        const double grey = 255.0 * (1.0 - NumberOf(colour, "Gry ") / 100);
        return {grey, grey, grey};
    }
    if (kind == "BkCl")
        throw ByteFormatError(colour.offset, kCatalogue({std::to_string(colour.offset)}));
    throw ByteFormatError(colour.offset, kModelNamed({std::to_string(colour.offset), kind}));
}

const DescriptorItem& Child(const DescriptorItem& object, std::string_view key, std::string_view type)
{
    const DescriptorItem* item = object.find(key);
    if (!item || item->type != type)
        Missing(object, key);
    return *item;
}

// One element of the "GrdL" list: a gradient, or a warning for a noise one.
void ReadGradientObject(const DescriptorItem& element, GradientsResult& result)
{
    // Any list element that is not an object refuses the file at its offset.
    if (element.type != "Objc")
        throw ByteFormatError(element.offset, kNotAnObject({std::to_string(element.offset)}));
    // An element of class Grdn holding a Grad key is unwrapped to that Objc; any other object is
    // read as the gradient itself.
    const DescriptorItem& grad = element.text == "Grdn" && element.find("Grad") ? Child(element, "Grad", "Objc") : element;
    NamedGradient gradient;
    // The name is optional; without a TEXT "Nm  " item the gradient stays unnamed.
    if (const DescriptorItem* name = grad.find("Nm  "); name && name->type == "TEXT")
        gradient.name = name->text;
    const DescriptorItem* form = grad.find("GrdF");
    // A noise gradient has no stops to sample; it adds a warning and yields no gradient.
    if (form && form->type == "enum" && form->text == "ClNs") {
        result.warnings.push_back(kNoise({gradient.name, std::to_string(grad.offset)}));
        return;
    }
    const DescriptorItem& colours = Child(grad, "Clrs", "VlLs");
    if (colours.children.empty())
        throw ByteFormatError(colours.offset, kNoStops({gradient.name, std::to_string(colours.offset)}));
    std::vector<PhotoshopStop> stops;
    for (const DescriptorItem& stopObject : colours.children) {
        if (stopObject.type != "Objc")
            throw ByteFormatError(stopObject.offset, kStopNotObject({std::to_string(stopObject.offset)}));
        PhotoshopStop stop;
        stop.location = NumberOf(stopObject, "Lctn");
        // A missing midpoint defaults to 50, a straight blend.
        stop.midpoint = stopObject.find("Mdpn") ? NumberOf(stopObject, "Mdpn") : 50;
        const DescriptorItem* kind = stopObject.find("Type");
        // A stop without an enum Type counts as a user colour and must then carry a "Clr " object;
        // foreground and background stops become black and white.
        const std::string kindName = kind && kind->type == "enum" ? kind->text : "UsrS";
        if (kindName == "FrgC")
            stop.colour = kBlack;
        else if (kindName == "BckC")
            stop.colour = kWhite;
        else
            stop.colour = ColourOfObject(Child(stopObject, "Clr ", "Objc"));
        stops.push_back(stop);
    }
    gradient.map = Sampled(std::move(stops), MidpointOn::LaterStop);
    gradient.synthesisTolerance = 1;
    result.gradients.push_back(std::move(gradient));
}

// Only descriptor version 16 is read. Each top-level item is read in order, and only a GrdL value
// list is read as gradients; every other item is read and dropped so the reader moves past it.
void ReadVersion5(BigEndianReader& reader, GradientsResult& result)
{
    const std::size_t versionOffset = reader.offset();
    if (reader.u32() != 16)
        throw ByteFormatError(versionOffset, kDescriptorVersion({std::to_string(versionOffset)}));
    const DescriptorHeader header = ReadDescriptorHeader(reader);
    for (std::uint32_t i = 0; i < header.itemCount; ++i) {
        const std::string key = ReadDescriptorKey(reader);
        const std::string type(reader.bytes(4));
        if (key == "GrdL" && type == "VlLs") {
            const std::uint32_t count = reader.u32();
            for (std::uint32_t g = 0; g < count; ++g) {
                // Noise gradients count too: each leaves a warning behind.
                if (result.gradients.size() + result.warnings.size() == kMostGradients)
                    throw ByteFormatError(reader.offset(),
                                          kTooMany({std::to_string(reader.offset()), std::to_string(kMostGradients)}));
                // Each list element begins with its own four-byte type, which ReadDescriptorValue
                // needs to read the value.
                const std::string elementType(reader.bytes(4));
                std::size_t items = 0; // each gradient has its own allowance
                ReadGradientObject(ReadDescriptorValue(reader, elementType, 1, items), result);
            }
        } else {
            std::size_t items = 0;
            ReadDescriptorValue(reader, type, 1, items);
        }
    }
}

// ---- Writing

void PutU16(std::string& out, std::uint32_t value)
{
    // Big-endian: high byte first, and only the low 16 bits are written.
    out += static_cast<char>((value >> 8) & 0xFF);
    out += static_cast<char>(value & 0xFF);
}

void PutU32(std::string& out, std::uint32_t value)
{
    PutU16(out, value >> 16);
    PutU16(out, value & 0xFFFF);
}

// A UTF-8 name in Latin-1, other characters as '?'.
std::string Latin1Name(std::string_view name)
{
    // Output stops at 255 bytes because the writer stores the name's length in one byte.
    std::string out;
    for (std::size_t i = 0; i < name.size() && out.size() < 255;) {
        const auto lead = static_cast<std::uint8_t>(name[i]);
        if (lead < 0x80) {
            // Line breaks become spaces so the name stays on one line.
            out += (lead == '\n' || lead == '\r') ? ' ' : static_cast<char>(lead);
            ++i;
            continue;
        }
        std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        // Lead bytes C2 and C3 with a following byte are the two-byte characters that fit Latin-1,
        // so C3 A9 gives 0xC0 | 0x29 = 0xE9. Any other character becomes '?' and is skipped by the
        // length its lead byte announces.
        if ((lead == 0xC2 || lead == 0xC3) && i + 1 < name.size())
            out += static_cast<char>(((lead & 0x03) << 6) | (static_cast<std::uint8_t>(name[i + 1]) & 0x3F));
        else
            out += '?';
        i += length;
    }
    return out;
}

// Entry 1 gives 0 and entry 256 gives 4096, truncated by integer division: entry 2 gives 4096 /
// 255 = 16, entry 128 gives 2039.
std::uint32_t LocationOf(int entry) { return static_cast<std::uint32_t>((entry - 1) * 4096 / 255); }

} // namespace

bool LooksLikePhotoshopGradient(std::string_view bytes) { return bytes.starts_with(kSignature); }

GradientsResult ReadPhotoshopGradient(std::string_view bytes)
{
    GradientsResult result;
    try {
        BigEndianReader reader(bytes);
        // Fewer than four bytes, or any other first four bytes, refuse the file at once.
        if (reader.remaining() < kSignature.size() || reader.bytes(kSignature.size()) != kSignature)
            return GradientsResult::Refusal(
                0, QT_TRANSLATE_NOOP("formats", "Il file non è un gradiente di Photoshop: non comincia con \"8BGR\"."));
        const std::size_t versionOffset = reader.offset();
        const std::uint16_t version = reader.u16();
        if (version == 3)
            ReadVersion3(reader, result);
        else if (version == 5)
            ReadVersion5(reader, result);
        else
            throw ByteFormatError(versionOffset, kVersion({std::to_string(version), std::to_string(versionOffset)}));
    } catch (const ByteFormatError& error) {
        GradientsResult refusal = GradientsResult::Refusal(0, error.reason());
        return refusal;
    }
    // With nothing read, the refusal tells an empty list apart from one holding only noise
    // gradients, and keeps those warnings.
    if (result.gradients.empty()) {
        GradientsResult refusal = GradientsResult::Refusal(
            0, result.warnings.empty()
                   ? QT_TRANSLATE_NOOP("formats", "Il file non contiene nessun gradiente.")
                   : QT_TRANSLATE_NOOP("formats",
                                       "Il file contiene solo gradienti di rumore, che non si possono leggere."));
        refusal.warnings = std::move(result.warnings);
        return refusal;
    }
    return result;
}

// Writes a version 3 file holding one gradient named after `name`, one stop per linear run of the
// keys, and full opacity.
std::string PhotoshopGradientText(const MapTableType& map, std::span<const PositionedKey> keys, std::string_view name)
{
    // The entry's components cut to 8 bits, as a reader would recover them.
    const auto colourOf = [&map](int entry) {
        const MapEntry& e = map(entry);
        return StopColour{static_cast<double>(EightBit(e.R)), static_cast<double>(EightBit(e.G)),
                          static_cast<double>(EightBit(e.B))};
    };
    // SplitIntoLinearRuns uses this test to see whether one straight segment from entry first to
    // entry last reproduces the map. The segment is sampled as ColourAtX samples it, and every
    // entry first..last-1 must round to the map's own colour; entry last is not tested here.
    const auto reproduces = [&](int first, int last) {
        std::vector<PhotoshopStop> ends = {{static_cast<double>(LocationOf(first)), 50, colourOf(first)},
                                           {static_cast<double>(LocationOf(last)), 50, colourOf(last)}};
        const std::vector<ColourStop> placed = {{ends[0].location, ends[0].colour}, {ends[1].location, ends[1].colour}};
        for (int k = first; k < last; ++k) {
            // Version 3: the segment bends by the midpoint of the stop that starts it.
            const StopColour c = ColourAtX(placed, SamplePoint(k, 0, kLastLocation), [&](std::size_t i, double t) {
                return LinearBlend(placed[i].colour, placed[i + 1].colour, Bent(t, ends[i].midpoint));
            });
            if (RoundedEntry(c) != RoundedEntry(colourOf(k)))
                return false;
        }
        return true;
    };
    struct Stop {
        std::uint32_t location;
        int entry;
    };
    std::vector<Stop> stops;
    for (const LinearRun& run : SplitIntoLinearRuns(keys, reproduces)) {
        // Each run opens a stop at its first entry. A flat run adds a second stop at its last
        // location with the first entry's colour, so the colour holds across the run.
        stops.push_back({LocationOf(run.first), run.first});
        if (run.flat)
            stops.push_back({LocationOf(run.last), run.first});
    }
    // A closing stop at 4096 takes the colour of entry kMapEntries.
    stops.push_back({static_cast<std::uint32_t>(kLastLocation), kMapEntries});

    std::string out(kSignature);
    // Header: version 3, then a gradient count of one, a one-byte name length, the Latin-1 name
    // and the stop count.
    PutU16(out, 3);
    PutU16(out, 1);
    const std::string latin1 = Latin1Name(name);
    out += static_cast<char>(latin1.size());
    out += latin1;
    PutU16(out, static_cast<std::uint32_t>(stops.size()));
    for (const Stop& stop : stops) {
        PutU32(out, stop.location);
        // Midpoint 50 keeps each segment straight, matching the 50 that reproduces tested with.
        PutU32(out, 50);
        PutU16(out, 0); // RGB
        const MapEntry& e = map(stop.entry);
        for (std::int16_t c : {e.R, e.G, e.B})
            PutU16(out, EightBit(c) * 257u);
        // The unused fourth component.
        PutU16(out, 0);
        PutU16(out, 0); // the stop's own colour
    }
    // Two transparency stops, at 0 and 4096, each 10 bytes of location, midpoint 50 and opacity
    // 255, as the reader skips them.
    PutU16(out, 2); // opaque from end to end
    for (std::uint32_t location : {0u, 4096u}) {
        PutU32(out, location);
        PutU32(out, 50);
        PutU16(out, 255);
    }
    // The six trailing bytes the reader skips after the transparency stops.
    out.append(6, '\0');
    return out;
}

} // namespace sfumatrix::formats
