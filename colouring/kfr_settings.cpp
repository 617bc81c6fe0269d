// Reading a .kfr file's colour settings into the colouring model.

#include "kfr_settings.h"

#include "core_text.h"
#include "kfr_text.h"

#include <array>
#include <cmath>

namespace sfumatrix::colouring {

namespace {

const i18n::CorePattern kNotWholeValue{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1: il valore di %2, \"%3\", non è un numero intero."), {3}};
const i18n::CorePattern kNotNumber{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1: il valore di %2, \"%3\", non è un numero."), {3}};
const i18n::CorePattern kMethodUnknown{
    "formats",
    QT_TRANSLATE_NOOP("formats", "La riga %1: ColorMethod %2 non esiste: Kalles Fraktaler usa i metodi da 0 a 11.")};
const i18n::CorePattern kMethodDistance{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1: ColorMethod %2 colora con la stima della distanza, che "
                                            "questo programma non calcola.")};
const i18n::CorePattern kDivisorNotPositive{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1: IterDiv vale %2, ma deve essere maggiore di zero.")};
const i18n::CorePattern kOffsetOutside{
    "formats",
    QT_TRANSLATE_NOOP("formats", "La riga %1: ColorOffset vale %2, ma i valori ammessi vanno da 0 a 1023.")};
const i18n::CorePattern kComponentNotByte{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1: \"%2\" non è un numero intero da 0 a 255."), {2}};
const i18n::CorePattern kInteriorNotTriple{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1: InteriorColor dà %2 numeri invece di tre (rosso, verde "
                                            "e blu).")};
const i18n::CorePattern kInteriorTooMany{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1: InteriorColor dà più di tre numeri (rosso, verde e blu).")};
const i18n::CorePattern kColorsTooFew{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1: Colors dà meno di 2 colori, ma Kalles Fraktaler ne vuole "
                                            "da 2 a 1024.")};
const i18n::CorePattern kColorsTooMany{
    "formats", QT_TRANSLATE_NOOP("formats", "La riga %1: Colors dà più di 1024 colori, ma Kalles Fraktaler ne vuole "
                                            "da 2 a 1024.")};
const char* const kNoSettings = QT_TRANSLATE_NOOP(
    "formats", "Il file non contiene impostazioni di colore di Kalles Fraktaler (ColorMethod, IterDiv, ColorOffset, "
               "Smooth, Flat, InteriorColor o Colors).");

// A value quoted in a message is cut to its first 40 characters.
constexpr std::size_t kShownValue = 40;

// One Key: value line of the file.
struct Entry {
    std::string_view value;
    // The file line a refusal reports. `present` stays false for a key the file lacks, and Apply
    // then leaves that setting alone.
    std::int64_t line = 0;
    bool present = false;
};

// These enumerators index both kKeyNames and the entries array, so their order must match the
// names. kKeys is their count.
enum Key { kColorMethod, kIterDiv, kColorOffset, kColorPhaseStrength, kSmooth, kFlat, kInteriorColor, kColors, kKeys };
constexpr std::array<std::string_view, kKeys> kKeyNames = {
    "ColorMethod", "IterDiv", "ColorOffset", "ColorPhaseStrength", "Smooth", "Flat", "InteriorColor", "Colors"};

// The first problem found: its line and its translated message, handed back to ReadKfrColouring.
struct Refusal {
    std::int64_t line;
    std::string reason;
};

// The components of a comma-separated list (a trailing comma allowed), each
// 0..255; reading stops once there are more than `most`.
std::optional<Refusal> Components(const Entry& e, std::size_t most, std::vector<std::uint8_t>& out)
{
    std::string_view list = e.value;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view item = TrimmedKfrText(list.substr(0, comma));
        // Without a comma the whole rest is consumed, which ends the loop.
        list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
        // An empty item with nothing after it ends the list rather than being refused. So
        // "1,2,3,," gives three components, and a blank value gives none.
        if (item.empty() && TrimmedKfrText(list).empty())
            break;
        const auto value = KfrWholeNumber(item);
        if (!value || *value < 0 || *value > 255)
            return Refusal{e.line, kComponentNotByte({std::to_string(e.line), item.substr(0, kShownValue)})};
        out.push_back(static_cast<std::uint8_t>(*value));
        // Reading stops at most + 1 components. The caller then sees "too many" without reading
        // the rest of a long list.
        if (out.size() > most)
            break;
    }
    return std::nullopt;
}

std::optional<Refusal> Apply(const std::array<Entry, kKeys>& entries, KfrColouring& out)
{
    // The caller passes a model already set to KfPreset, so every key the file lacks keeps KF's
    // default.
    Model& m = out.model;
    auto line = [&](Key k) { return std::to_string(entries[k].line); };
    auto shown = [&](Key k) { return entries[k].value.substr(0, kShownValue); };
    auto whole = [&](Key k) -> std::optional<std::int64_t> { return KfrWholeNumber(entries[k].value); };

    // Keys are checked in this fixed order, not in file order, and only the first refusal is
    // returned.
    if (entries[kColorMethod].present) {
        const auto method = whole(kColorMethod);
        if (!method)
            return Refusal{entries[kColorMethod].line, kNotWholeValue({line(kColorMethod), "ColorMethod", shown(kColorMethod)})};
        // Methods 5 to 8 are refused with their own message before the 0..11 check, so they never
        // get the "does not exist" one.
        if (*method >= 5 && *method <= 8)
            return Refusal{entries[kColorMethod].line, kMethodDistance({line(kColorMethod), std::to_string(*method)})};
        // Only 0..11 reaches TransferOfColorMethod, so a huge int64 is never narrowed to int.
        const auto transfer = *method >= 0 && *method <= 11 ? TransferOfColorMethod(static_cast<int>(*method))
                                                            : std::nullopt;
        if (!transfer)
            return Refusal{entries[kColorMethod].line, kMethodUnknown({line(kColorMethod), shown(kColorMethod)})};
        m.transfer = *transfer;
    }
    if (entries[kIterDiv].present) {
        const auto divisor = KfrFiniteNumber(entries[kIterDiv].value);
        if (!divisor)
            return Refusal{entries[kIterDiv].line, kNotNumber({line(kIterDiv), "IterDiv", shown(kIterDiv)})};
        // Zero or a negative divisor is refused, since the position divides by it.
        if (*divisor <= 0.0)
            return Refusal{entries[kIterDiv].line, kDivisorNotPositive({line(kIterDiv), shown(kIterDiv)})};
        m.iterationsPerUnit = *divisor;
    }
    if (entries[kColorOffset].present) {
        const auto offset = whole(kColorOffset);
        if (!offset)
            return Refusal{entries[kColorOffset].line, kNotWholeValue({line(kColorOffset), "ColorOffset", shown(kColorOffset)})};
        // The offset counts 1024ths of a cycle of KF's table, so it is kept to one cycle.
        if (*offset < 0 || *offset > 1023)
            return Refusal{entries[kColorOffset].line, kOffsetOutside({line(kColorOffset), shown(kColorOffset)})};
        m.offset = static_cast<double>(*offset);
    }
    if (entries[kColorPhaseStrength].present) {
        const auto strength = KfrFiniteNumber(entries[kColorPhaseStrength].value);
        if (!strength)
            return Refusal{entries[kColorPhaseStrength].line,
                           kNotNumber({line(kColorPhaseStrength), "ColorPhaseStrength", shown(kColorPhaseStrength)})};
        // Any finite strength is taken; no range is enforced.
        m.phaseStrength = *strength;
    }
    // Any non-zero whole number turns the setting on. Flat on means the whole count, and Flat 0
    // means the continuous one.
    for (Key k : {kSmooth, kFlat}) {
        if (!entries[k].present)
            continue;
        const auto on = whole(k);
        if (!on)
            return Refusal{entries[k].line, kNotWholeValue({line(k), kKeyNames[k], shown(k)})};
        if (k == kSmooth)
            m.blend = *on != 0;
        else
            m.count = *on != 0 ? Count::whole : Count::continuous;
    }
    if (entries[kInteriorColor].present) {
        std::vector<std::uint8_t> c;
        // With most = 3 reading stops at four components. So "1,2,3,4,5" yields four numbers and
        // the "more than three" message.
        if (auto refusal = Components(entries[kInteriorColor], 3, c))
            return refusal;
        // A blank value reaches here with no components and reports 0 numbers.
        if (c.size() != 3)
            return Refusal{entries[kInteriorColor].line,
                           c.size() > 3 ? kInteriorTooMany({line(kInteriorColor)})
                                        : kInteriorNotTriple({line(kInteriorColor), std::to_string(c.size())})};
        m.interiorOwnColour = true;
        m.interior = MakeRgb(c[0], c[1], c[2]);
    }
    if (entries[kColors].present) {
        std::vector<std::uint8_t> c;
        // 1024 keys and an incomplete triple at most.
        if (auto refusal = Components(entries[kColors], 3 * kKfMostKeys + 2, c))
            return refusal;
        // An incomplete last triple is dropped: for example, 7 components make 2 keys.
        const std::size_t keys = c.size() / 3;
        if (keys > kKfMostKeys)
            return Refusal{entries[kColors].line, kColorsTooMany({line(kColors)})};
        if (keys < kKfLeastKeys)
            return Refusal{entries[kColors].line, kColorsTooFew({line(kColors)})};
        out.keys.reserve(keys);
        for (std::size_t k = 0; k < keys; ++k)
            out.keys.push_back(Rgb8{c[3 * k], c[3 * k + 1], c[3 * k + 2]});
    }
    return std::nullopt;
}

} // namespace

// Methods 5 to 8 and anything outside 0..11 give no transfer. No method maps to histogram.
std::optional<Transfer> TransferOfColorMethod(int method)
{
    switch (method) {
    case 0:
        return Transfer::linear;
    case 1:
        return Transfer::sqrt;
    case 2:
        return Transfer::cbrt;
    case 3:
        return Transfer::log;
    case 4:
        return Transfer::stretched;
    case 9:
        return Transfer::loglog;
    case 10:
        return Transfer::atan;
    case 11:
        return Transfer::root4;
    default:
        return std::nullopt;
    }
}

KfrResult ReadKfrColouring(std::string_view bytes)
{
    // KfrValues looks up the eight names, and an entry is filled only for a name it found.
    const auto values = KfrValues(bytes, kKeyNames);
    std::array<Entry, kKeys> entries{};
    bool any = false;
    for (std::size_t k = 0; k < kKeys; ++k)
        if (values[k]) {
            entries[k] = Entry{values[k]->text, values[k]->line, true};
            any = true;
        }
    KfrResult result;
    // With none of the keys present, the result carries the no-settings message and no line
    // number.
    if (!any) {
        result.reason = kNoSettings;
        return result;
    }
    // Settings start as KF's preset with no key colours. A file giving only ColorOffset thus gets
    // KF's defaults plus that offset.
    KfrColouring settings{KfPreset(), {}};
    // On a refusal the partly applied settings are discarded, and only the message and its line
    // are returned.
    if (auto refusal = Apply(entries, settings)) {
        result.reason = std::move(refusal->reason);
        result.lineNumber = refusal->line;
        return result;
    }
    result.settings = std::move(settings);
    return result;
}

} // namespace sfumatrix::colouring
