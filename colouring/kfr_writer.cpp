// Writing a view and its colouring as a Kalles Fraktaler .kfr text.

#include "kfr_writer.h"

#include "core_text.h"

#include <cmath>
#include <cstdio>

namespace sfumatrix::colouring {

namespace {

const char* const kJulia = QT_TRANSLATE_NOOP(
    "formats",
    "Kalles Fraktaler disegna l'insieme di Mandelbrot: un file .kfr non può descrivere un insieme di Julia.");
const char* const kBadView = QT_TRANSLATE_NOOP("formats", "La vista da scrivere nel file .kfr non è valida.");
const char* const kMapTable = QT_TRANSLATE_NOOP(
    "formats",
    "Un file .kfr non può descrivere la tabella della mappa: Kalles Fraktaler colora con la sua tabella di "
    "1024 voci.");
const i18n::CorePattern kRadius{
    "formats",
    QT_TRANSLATE_NOOP("formats",
                      "Un file .kfr non può descrivere il raggio di fuga %1: Kalles Fraktaler "
                      "conta con il raggio 10000.")};
const char* const kEscapeNumbering
    = QT_TRANSLATE_NOOP("formats",
                        "Un file .kfr non può descrivere i conteggi dall'iterazione di fuga: Kalles Fraktaler li conta "
                        "dall'iterazione prima.");
const char* const kHistogram = QT_TRANSLATE_NOOP(
    "formats", "La colorazione a istogramma non esiste in Kalles Fraktaler: un file .kfr non può descriverla.");
const i18n::CorePattern kOffset{
    "formats",
    QT_TRANSLATE_NOOP("formats",
                      "Lo scostamento %1 non entra in un file .kfr, che vuole un numero intero "
                      "da 0 a 1023.")};
const char* const kNoDither = QT_TRANSLATE_NOOP(
    "formats", "Un file .kfr non può togliere la retinatura con cui Kalles Fraktaler colora ogni pixel.");
const char* const kInteriorFromTable = QT_TRANSLATE_NOOP(
    "formats",
    "Un file .kfr non può descrivere un interno colorato dalla tabella: Kalles Fraktaler gli dà un colore "
    "suo.");
const i18n::CorePattern kKeyCount{
    "formats", QT_TRANSLATE_NOOP("formats", "Un file .kfr vuole da 2 a 1024 colori chiave, non %1.")};

// %.18g writes at least the 17 significant digits a double needs to be read back to the same
// value, so a reader gets the model's numbers exactly; 40 characters hold the longest such form
// with sign and exponent.
std::string Number(double v)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.18g", v);
    return text;
}

// Every line ends in CR LF, the form the header promises for the whole text.
void Line(std::string& out, const char* key, const std::string& value)
{
    out += key;
    out += ": ";
    out += value;
    out += "\r\n";
}

// The inverse of the ColorMethod numbers the reader accepts; histogram gives -1, which is never
// written because ModelRefusal refuses that transfer before Text runs.
int ColorMethodOf(Transfer transfer)
{
    switch (transfer) {
    case Transfer::linear: return 0;
    case Transfer::sqrt: return 1;
    case Transfer::cbrt: return 2;
    case Transfer::log: return 3;
    case Transfer::stretched: return 4;
    case Transfer::loglog: return 9;
    case Transfer::atan: return 10;
    case Transfer::root4: return 11;
    case Transfer::histogram: break;
    }
    return -1;
}

// The checks run in a fixed order and the first that fails gives the one reason returned; an empty
// string means the model and key count can be written.
std::string ModelRefusal(const Model& model, std::size_t keys)
{
    if (model.table != Table::kf)
        return kMapTable;
    // An exact comparison: a radius of 9999.99 is refused just as 2 is.
    if (model.radius != 10000.0)
        return kRadius({Number(model.radius)});
    if (model.whole != Whole::kf)
        return kEscapeNumbering;
    if (model.transfer == Transfer::histogram)
        return kHistogram;
    // Written as a negated range test so that a NaN offset is refused too; 12.5 and 1024 are
    // refused, 0 and 1023 accepted.
    if (!(model.offset >= 0.0 && model.offset <= 1023.0) || model.offset != std::floor(model.offset))
        return kOffset({Number(model.offset)});
    if (!model.dither)
        return kNoDither;
    if (!model.interiorOwnColour)
        return kInteriorFromTable;
    if (keys < kKfLeastKeys || keys > kKfMostKeys)
        return kKeyCount({std::to_string(keys)});
    return {};
}

// The view is checked before the model, so a Julia view or a bad view is reported even when the
// model has its own problem.
std::string Refusal(const KfrLocation& location, const Model& model, std::size_t keys)
{
    if (location.julia)
        return kJulia;
    // The negated width test refuses NaN as well as zero and negative widths.
    if (!(location.width > 0.0) || !std::isfinite(location.width) || !std::isfinite(location.re)
        || !std::isfinite(location.im) || location.imageWidth < 1 || location.imageHeight < 1)
        return kBadView;
    return ModelRefusal(model, keys);
}

// Each component is followed by a comma, the last one included: {255, 0, 16} gives "255,0,16,".
// Twelve characters per colour cover three 3-digit numbers with their commas.
std::string Triples(std::span<const Rgb8> colours)
{
    std::string out;
    out.reserve(colours.size() * 12);
    for (const Rgb8& c : colours) {
        for (int v : {c.r, c.g, c.b}) {
            out += std::to_string(v);
            out += ',';
        }
    }
    return out;
}

// The lines in KF's order; the colour settings and keys when `model` is given.
std::string Text(const std::string& re, const std::string& im, const std::string& zoom, std::uint32_t iterations,
                 bool imagPointsUp, const Model* model, std::span<const Rgb8> keys)
{
    std::string t;
    Line(t, "Re", re);
    Line(t, "Im", im);
    Line(t, "Zoom", zoom);
    Line(t, "Iterations", std::to_string(iterations));
    if (model != nullptr) {
        Line(t, "IterDiv", Number(model->iterationsPerUnit));
        // R = 10000 with the logarithmic smoothing, as the counts were made.
        Line(t, "SmoothMethod", "0");
        Line(t, "SmoothingMethod", "0");
        Line(t, "BailoutRadiusPreset", "0");
        Line(t, "ColorMethod", std::to_string(ColorMethodOf(model->transfer)));
        // ModelRefusal has already required a whole number in 0..1023, so the cast drops no
        // fraction.
        Line(t, "ColorOffset", std::to_string(static_cast<int>(model->offset)));
        Line(t, "ColorPhaseStrength", Number(model->phaseStrength));
        Line(t, "Smooth", model->blend ? "1" : "0");
        // Flat is on exactly for the whole count; the continuous count writes 0.
        Line(t, "Flat", model->count == Count::whole ? "1" : "0");
    }
    Line(t, "Power", "2");
    Line(t, "FractalType", "0");
    Line(t, "ImagPointsUp", imagPointsUp ? "1" : "0");
    if (model != nullptr) {
        Line(t, "Colors", Triples(keys));
        // The interior is packed as 0xRRGGBB: 0x102030 gives red 16, green 32, blue 48.
        const Rgb8 inside{static_cast<std::uint8_t>(model->interior >> 16 & 0xFF),
                          static_cast<std::uint8_t>(model->interior >> 8 & 0xFF),
                          static_cast<std::uint8_t>(model->interior & 0xFF)};
        Line(t, "InteriorColor", Triples(std::span<const Rgb8>(&inside, 1)));
    }
    return t;
}

} // namespace

// On a refusal the text stays empty, so a caller tests `reason` first.
KfrText MakeKfrText(const KfrLocation& location, const Model& model, std::span<const Rgb8> keys)
{
    KfrText result;
    result.reason = Refusal(location, model, keys.size());
    if (!result.reason.empty())
        return result;

    // The preview's pixel i stands for re + (i + 1/2 - W/2) s; KF's for
    // Re + (i - floor(W/2)) s: the same point when Re is moved by half a
    // pixel for an even W. Rows likewise, with KF's imaginary axis up.
    const double s = location.width / location.imageWidth;
    // The height follows the image aspect, and KF's Zoom is 4 divided by it. For width 3.5 at
    // 640×480: s = 0.00546875, height 2.625, Zoom about 1.5238; both sides are even, so Re becomes
    // -0.75 + 0.002734375 and Im 0 - 0.002734375.
    const double height = s * location.imageHeight;
    const double re = location.re + (location.imageWidth % 2 == 0 ? 0.5 * s : 0.0);
    // Im moves down rather than up because KF's rows are written with the imaginary axis pointing
    // up.
    const double im = location.im - (location.imageHeight % 2 == 0 ? 0.5 * s : 0.0);

    // This overload always writes ImagPointsUp: 1; the half-pixel shifts above assume it.
    result.text = Text(Number(re), Number(im), Number(4.0 / height), location.iterations, true, &model, keys);
    return result;
}

// The map's entries go through the same refusals as any other keys.
KfrText MakeKfrText(const KfrLocation& location, const Model& model, const MapTableType& map)
{
    const auto keys = MapKeys(map);
    return MakeKfrText(location, model, keys);
}

KfrText MakeKfrText(const KfrDecimalLocation& location, const Model& model, std::span<const Rgb8> keys)
{
    KfrText result;
    // Only the model and key count are checked; the decimal strings are written as given, without
    // being read or validated.
    result.reason = ModelRefusal(model, keys.size());
    if (result.reason.empty())
        result.text = Text(location.re, location.im, location.zoom, location.iterations, location.imagPointsUp, &model,
                           keys);
    return result;
}

std::string KfrLocationLines(const KfrDecimalLocation& location)
{
    // A null model leaves out every colour line and the Colors and InteriorColor lines.
    return Text(location.re, location.im, location.zoom, location.iterations, location.imagPointsUp, nullptr, {});
}

} // namespace sfumatrix::colouring
