// Reading and writing a .kfr file's location.

#include "kfr_location.h"

#include "core_text.h"
#include "kfr_text.h"
#include "kfr_writer.h"

#include <array>
#include <cmath>

namespace sfumatrix::deepzoom {

namespace {

const i18n::CorePattern kFileTooLarge{
    "formats", QT_TRANSLATE_NOOP("formats", "Il file .kfr supera i %1 byte ammessi.")};
const i18n::CorePattern kKeyMissing{
    "formats", QT_TRANSLATE_NOOP("formats", "Il file .kfr non dà %1, che serve alla posizione.")};
const i18n::CorePattern kNotWhole{
    "formats", QT_TRANSLATE_NOOP("formats", "%1 vale \"%2\", che non è un numero intero."), {2}};
const i18n::CorePattern kNotNumber{
    "formats", QT_TRANSLATE_NOOP("formats", "%1 vale \"%2\", che non è un numero."), {2}};
const i18n::CorePattern kOtherFormula{
    "formats",
    QT_TRANSLATE_NOOP("formats", "FractalType vale %1, ma qui si disegna solo z² + c (FractalType 0)."), {1}};
const i18n::CorePattern kOtherPower{
    "formats", QT_TRANSLATE_NOOP("formats", "Power vale %1, ma qui si disegna solo z² + c (Power 2)."), {1}};
const i18n::CorePattern kHybrid{
    "formats",
    QT_TRANSLATE_NOOP("formats", "UseHybridFormula vale %1: le formule ibride non si disegnano, solo z² + c."), {1}};
const i18n::CorePattern kTransformed{
    "formats",
    QT_TRANSLATE_NOOP("formats", "%1 vale %2, ma una vista ruotata o stirata non si disegna: deve valere 0."), {2}};

// Text quoted from the file in a reason is cut to this many characters plus "...": a 50-character
// value shows its first 40 and then "...".
constexpr std::size_t kShownCharacters = 40;

std::string Shown(std::string_view text)
{
    if (text.size() <= kShownCharacters)
        return std::string(text);
    return std::string(text.substr(0, kShownCharacters)) + "...";
}

// Indexes into kKeyNames and into what KfrValues finds; the order must match the names, and kKeys
// must stay last because it is their count.
enum Key {
    kRe, kIm, kZoom, kIterations, kImagPointsUp, kFractalType, kPower, kUseHybridFormula,
    kRotateAngle, kStretchAngle, kStretchAmount, kKeys
};
constexpr std::array<std::string_view, kKeys> kKeyNames = {
    "Re", "Im", "Zoom", "Iterations", "ImagPointsUp", "FractalType", "Power", "UseHybridFormula",
    "RotateAngle", "StretchAngle", "StretchAmount"};

} // namespace

// Sets the location or the reason; each check that fails returns at once with its reason, so a
// file is refused for the first fault in this order.
KfrLocationResult ReadKfrLocation(std::string_view bytes)
{
    KfrLocationResult result;
    if (bytes.size() > kMostKfrBytes) {
        result.reason = kFileTooLarge({std::to_string(kMostKfrBytes)});
        return result;
    }
    // found[k] answers kKeyNames[k]; only the text of each value found is kept.
    const auto found = colouring::KfrValues(bytes, kKeyNames);
    std::array<std::optional<std::string_view>, kKeys> values{};
    for (std::size_t k = 0; k < kKeys; ++k)
        if (found[k])
            values[k] = found[k]->text;

    // The formula and the view's transform first: a file that draws
    // something else is refused for that, whatever its numbers.
    const auto whole = [&](Key k, std::int64_t absent) -> std::optional<std::int64_t> {
        // An absent key gives the default passed in; a present one that isn't a whole number sets
        // the reason and gives nothing, so the caller only has to return.
        if (!values[k])
            return absent;
        const auto value = colouring::KfrWholeNumber(*values[k]);
        if (!value)
            result.reason = kNotWhole({kKeyNames[k], Shown(*values[k])});
        return value;
    };
    // An absent FractalType counts as 0, Power as 2 and UseHybridFormula as 0, so a file silent on
    // them is read as z² + c.
    const auto type = whole(kFractalType, 0);
    if (!type)
        return result;
    if (*type != 0) {
        result.reason = kOtherFormula({Shown(*values[kFractalType])});
        return result;
    }
    const auto power = whole(kPower, 2);
    if (!power)
        return result;
    if (*power != 2) {
        result.reason = kOtherPower({Shown(*values[kPower])});
        return result;
    }
    const auto hybrid = whole(kUseHybridFormula, 0);
    if (!hybrid)
        return result;
    if (*hybrid != 0) {
        result.reason = kHybrid({Shown(*values[kUseHybridFormula])});
        return result;
    }
    // The three transform keys may be absent; each one present must read as a finite number and be
    // exactly 0.
    for (Key k : {kRotateAngle, kStretchAngle, kStretchAmount}) {
        if (!values[k])
            continue;
        const auto value = colouring::KfrFiniteNumber(*values[k]);
        if (!value) {
            result.reason = kNotNumber({kKeyNames[k], Shown(*values[k])});
            return result;
        }
        if (*value != 0.0) {
            result.reason = kTransformed({kKeyNames[k], Shown(*values[k])});
            return result;
        }
    }
    // An absent ImagPointsUp counts as 0; any non-zero whole number means up.
    const auto up = whole(kImagPointsUp, 0);
    if (!up)
        return result;

    // The four keys the location needs are required only after the formula checks, so a file for
    // another formula is refused for that even when it lacks Re.
    for (Key k : {kRe, kIm, kZoom, kIterations})
        if (!values[k]) {
            result.reason = kKeyMissing({kKeyNames[k]});
            return result;
        }
    // ReadLocation's reason is passed on unchanged when it reads no location.
    LocationResult read = ReadLocation(*values[kRe], *values[kIm], *values[kZoom], *values[kIterations]);
    if (!read.location) {
        result.reason = std::move(read.reason);
        return result;
    }
    result.location = KfrLocation{std::move(*read.location), *up != 0};
    return result;
}

// When imagPointsUp is set, Im is negated as text; otherwise the location is returned as read.
Location Downward(const KfrLocation& location)
{
    Location down = location.location;
    if (location.imagPointsUp) {
        // The sign alone changes: the digits stay as written.
        std::string& im = down.im;
        // "-1.5" becomes "+1.5", "+2" becomes "-2", and "0.25" becomes "-0.25".
        if (!im.empty() && (im.front() == '-' || im.front() == '+'))
            im.front() = im.front() == '-' ? '+' : '-';
        else
            im.insert(im.begin(), '-');
    }
    return down;
}

// With a model, the full text from MakeKfrText is tried first; if it gives a reason, the location
// lines alone are written and that reason is kept beside them. Either way some text is returned.
KfrLocationText MakeKfrLocationText(const KfrLocation& location, const colouring::Model* model,
                                    std::span<const colouring::Rgb8> keys)
{
    const Location& l = location.location;
    const colouring::KfrDecimalLocation decimal{l.re, l.im, l.zoom, l.iterations, location.imagPointsUp};
    KfrLocationText result;
    if (model != nullptr) {
        colouring::KfrText text = colouring::MakeKfrText(decimal, *model, keys);
        if (text.reason.empty()) {
            result.text = std::move(text.text);
            return result;
        }
        result.reason = std::move(text.reason);
    }
    result.text = colouring::KfrLocationLines(decimal);
    return result;
}

} // namespace sfumatrix::deepzoom
