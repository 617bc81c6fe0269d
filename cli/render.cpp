// render: a map drawn on a fractal into a PNG, or one colour cycle into an animated GIF.
#include "commands.h"

#include "command_io.h"
#include "command_options.h"
#include "cycle_gif_output.h"
#include "diagnostics.h"
#include "render_png.h"
#include "tool_text.h"

#include "palette_input.h"

#include "colouring.h"
#include "cycle_gif.h"
#include "deep_render.h"
#include "escape_count.h"
#include "file_io.h"
#include "kfr_location.h"
#include "fast_iteration.h"
#include "kf_exr.h"
#include "kfr_settings.h"
#include "kfr_writer.h"
#include "option_text.h"
#include "view.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sfumatrix::cli {

namespace {

// The colouring: a base (a preset, today's --smooth, or a .kfr's colour
// settings over KF's preset) and the options given, each set over the base
// whatever its place on the line.
struct RenderColouring {
    colouring::Model base = colouring::MapsPreset();
    std::optional<std::string> settingsFile;
    std::optional<double> radius;
    std::optional<colouring::Count> count;
    std::optional<colouring::Transfer> transfer;
    std::optional<double> divide;
    std::optional<int> offset;
    std::optional<colouring::Table> table;
    std::optional<bool> blend;
    std::optional<colouring::Rgb> interior;

    colouring::Model Over(colouring::Model model) const
    {
        if (radius)
            model.radius = *radius;
        if (count)
            model.count = *count;
        if (transfer)
            model.transfer = *transfer;
        if (divide)
            model.iterationsPerUnit = *divide;
        if (offset)
            model.offset = *offset;
        if (table)
            model.table = *table;
        if (blend)
            model.blend = *blend;
        if (interior) {
            model.interiorOwnColour = true;
            model.interior = *interior;
        }
        return model;
    }
};

// Draws the map on a fractal into a PNG.
struct RenderCommand {
    std::string mapFile;
    std::string output;
    fractal::IterationRequest request; // the default view at 640 x 480 unless told
    RenderColouring colouring;
    bool smooth = false; // today's --smooth: the base is the continuous count, blended
    // --cycle-gif: one full colour cycle as an animated GIF instead of the PNG.
    std::optional<animation::CycleGifOptions> cycleGif;
    // --exr-in: a KF-layout EXR's counts coloured instead of iterating;
    // --exr-out: the counts iterated also written as one.
    std::optional<std::string> exrIn, exrOut;
    // --location FILE.kfr, or --zoom with --center and --iterations: a
    // location in KF's terms, drawn on KF's grid by the deep-zoom core.
    std::optional<std::string> locationFile;
    std::optional<deepzoom::KfrLocation> deep;
};

constexpr const char* kHelp[] = {
    QT_TRANSLATE_NOOP("sfumatrix-map",
                      "  sfumatrix-map render [--size LxA] [--center X,Y] [--width W] [--iterations N]\n"
                      "                       [--julia X,Y] [--smooth] [--offset K] -o USCITA.png FILEMAP\n"
                      "      Disegna l'insieme di Mandelbrot (o di Julia con la costante X,Y) colorato\n"
                      "      con la mappa di FILEMAP e lo scrive come immagine PNG in USCITA.png. Un punto\n"
                      "      che sfugge all'iterazione n prende il colore n mod 256 + 1, un punto interno\n"
                      "      il colore 1. Predefiniti: 640x480 pixel, centro -0.75,0, larghezza 3.5,\n"
                      "      256 iterazioni. --smooth sfuma tra colori vicini; --offset ruota la mappa\n"
                      "      di K posizioni (da 0 a 255). I numeri si scrivono con il punto decimale.\n"
                      "      Con --cycle-gif F [--delay CS] scrive invece in USCITA un GIF animato che\n"
                      "      si ripete senza fine: un ciclo completo dei colori (256 voci) diviso in F\n"
                      "      fotogrammi (da 1 a 256), ognuno di CS centesimi di secondo (4 se non\n"
                      "      indicato), a partire dalla rotazione di --offset. Ogni fotogramma ha per\n"
                      "      tavolozza la mappa ruotata; --smooth non vale, il GIF non sfuma.\n"),
    QT_TRANSLATE_NOOP("sfumatrix-map",
                      "  sfumatrix-map render [--preset maps|kf] [--settings FILEKFR] [--radius R]\n"
                      "                       [--count whole|continuous] [--transfer FUNZIONE]\n"
                      "                       [--divide X] [--offset K] [--table map|kf]\n"
                      "                       [--blend | --no-blend] [--interior R,G,B] -o USCITA.png FILEMAP\n"
                      "      Colora come i programmi di frattali. --preset maps è la regola qui sopra;\n"
                      "      --preset kf quella di Kalles Fraktaler (KF): raggio 10000, conteggio\n"
                      "      continuous, tabella kf, sfumatura, il dithering di KF e interno nero.\n"
                      "      --settings prende da FILEKFR ColorMethod, IterDiv, ColorOffset, Smooth,\n"
                      "      Flat e InteriorColor sopra il preset kf; la mappa resta FILEMAP. --smooth\n"
                      "      vale come preset: maps con conteggio continuous e sfumatura. Si sceglie\n"
                      "      un solo preset (--preset kf con --settings è ammesso); le altre opzioni\n"
                      "      lo modificano, in qualunque punto della riga si trovino.\n"
                      "      --radius R (da 2 a 1e10): il punto sfugge all'iterazione n, la prima con\n"
                      "      |z_n| > R. --count whole conta n, continuous n + 1 - log2(ln|z_n| / ln R),\n"
                      "      senza salti tra una banda e l'altra; con --preset kf e con --settings si\n"
                      "      conta come KF, uno in meno: n - 1 e n - log2(ln|z_n| / ln R).\n"
                      "      --transfer trasforma il conteggio x: linear x; sqrt radice quadrata di\n"
                      "      max(0, x); cbrt radice cubica di max(0, x); root4 radice quarta di\n"
                      "      max(0, x); log ln(max(1, x)); loglog ln(1 + ln(1 + x)); atan arcotangente\n"
                      "      di x; stretched C (x - min) / (max - min), con min e max la minima e la\n"
                      "      massima parte intera dei conteggi dell'immagine; histogram\n"
                      "      C (F(k) + (F(k + 1) - F(k)) f), con k e f parte intera e frazionaria di x\n"
                      "      e F(k) la quota dei punti esterni con parte intera minore di k. C è un\n"
                      "      ciclo della tabella. --divide X (maggiore di 0, al massimo 1000000; è\n"
                      "      IterDiv di KF) divide il risultato per X e --offset K gli aggiunge K\n"
                      "      passi della tabella: ne viene la posizione p. --table map (C = 256) dà la\n"
                      "      voce floor(p) mod 256 + 1 della mappa, con K da 0 a 255. --table kf\n"
                      "      (C = 1024) dà la tabella di KF di 1024 colori fatta con le 256 voci della\n"
                      "      mappa come colori chiave (la voce k al posto 4(k - 1), in mezzo tre\n"
                      "      colori sfumati col coseno), con K da 0 a 1023, in 1024esimi del ciclo.\n"
                      "      --blend sfuma verso il colore seguente della tabella secondo la parte\n"
                      "      frazionaria di p, --no-blend no. --interior R,G,B (da 0 a 255) colora i\n"
                      "      punti interni; senza, hanno il colore della posizione K. Il PNG è\n"
                      "      indicizzato quando ogni punto ha il colore di una voce della mappa\n"
                      "      (tabella map, senza sfumatura né --interior), altrimenti RGB; solo\n"
                      "      allora vale --cycle-gif, che fa girare K.\n"),
    QT_TRANSLATE_NOOP("sfumatrix-map",
                      "  sfumatrix-map render --exr-in FILEEXR [OPZIONI DI COLORE] -o USCITA FILEMAP\n"
                      "  sfumatrix-map render --exr-out FILEEXR [OPZIONI] -o USCITA FILEMAP\n"
                      "      --exr-in colora i conteggi di un'immagine EXR nella disposizione di Kalles\n"
                      "      Fraktaler (canali N, o N0 e N1, e NF) invece di calcolarli: l'immagine ha\n"
                      "      la dimensione del file, e --size, --center, --width, --iterations, --julia\n"
                      "      e --radius non valgono. --exr-out scrive anche i conteggi calcolati in\n"
                      "      FILEEXR in quella disposizione (N = n - 1 + 1024, 0xFFFFFFFF per i punti\n"
                      "      interni, NF la parte frazionaria di n + 1 - log2(ln|z_n| / ln R)), con la\n"
                      "      posizione e la colorazione come testo .kfr quando un .kfr sa dirle. Con\n"
                      "      le stesse opzioni di colore, --exr-out e poi --exr-in danno la stessa\n"
                      "      immagine. Valgono anche con --cycle-gif.\n"),
    QT_TRANSLATE_NOOP("sfumatrix-map",
                      "  sfumatrix-map render --location FILEKFR [--size LxA] [--exr-out FILEEXR]\n"
                      "                       [OPZIONI DI COLORE] -o USCITA.png [FILEMAP]\n"
                      "  sfumatrix-map render --zoom Z [--center X,Y] [--iterations N] [OPZIONI]\n"
                      "                       -o USCITA FILEMAP\n"
                      "      Disegna l'insieme di Mandelbrot a qualunque profondità, come lo campiona\n"
                      "      Kalles Fraktaler: la vista è alta 4/Z, il pixel (i, j) sta a\n"
                      "      (X + (i - L/2) s, Y + (j - A/2) s) con s = 4/(Z A) e le divisioni intere, e\n"
                      "      la parte immaginaria cresce verso il basso (verso l'alto con\n"
                      "      ImagPointsUp: 1). --location prende da FILEKFR Re, Im, Zoom, Iterations e\n"
                      "      ImagPointsUp, e le impostazioni di colore come --settings; i colori sono\n"
                      "      la mappa di FILEMAP o, senza FILEMAP, i Colors del file come colori chiave\n"
                      "      della tabella kf. Un file che disegna altro che z² + c, o una vista\n"
                      "      ruotata o stirata, è rifiutato. --zoom prende il centro da --center, con\n"
                      "      decimali di qualunque lunghezza (-0.75,0 se non indicato), e il limite da\n"
                      "      --iterations (da 1 a 10000000, 256 se non indicato); Z va da 1e-3 a meno\n"
                      "      di 1e100000. Non valgono --width, --julia né --exr-in.\n"),
};

// The option's name for each value, and its value.
template <typename Value>
struct Named {
    std::string_view name;
    Value value;
};

template <typename Value, std::size_t N>
std::optional<UsageError> ReadNamed(const std::optional<std::string>& text, std::string_view option,
                                    const char* expected, const Named<Value> (&names)[N], std::optional<Value>& target)
{
    Value value{};
    if (auto error = ReadOption(text, option, Tr(expected),
                                [&](std::string_view t) -> std::optional<Value> {
                                    for (const auto& n : names)
                                        if (n.name == t)
                                            return n.value;
                                    return std::nullopt;
                                },
                                value))
        return error;
    if (text)
        target = value;
    return std::nullopt;
}

using colouring::Count;
using colouring::Table;
using colouring::Transfer;

constexpr Named<int> kPresets[] = {{"maps", 0}, {"kf", 1}};
constexpr Named<Count> kCounts[] = {{"whole", Count::whole}, {"continuous", Count::continuous}};
constexpr Named<Transfer> kTransfers[] = {
    {"linear", Transfer::linear}, {"sqrt", Transfer::sqrt},     {"cbrt", Transfer::cbrt},
    {"root4", Transfer::root4},   {"log", Transfer::log},       {"loglog", Transfer::loglog},
    {"atan", Transfer::atan},     {"stretched", Transfer::stretched}, {"histogram", Transfer::histogram}};
constexpr Named<Table> kTables[] = {{"map", Table::map}, {"kf", Table::kf}};

// IterDiv beyond this puts a whole picture on one colour.
constexpr double kMostIterationsPerUnit = 1e6;

// The base and the colouring options. The offset is read last: its range is
// the table's.
std::optional<UsageError> ReadColouring(const std::optional<std::string>& preset,
                                        const std::optional<std::string>& settings,
                                        const std::optional<std::string>& radius,
                                        const std::optional<std::string>& count,
                                        const std::optional<std::string>& transfer,
                                        const std::optional<std::string>& divide,
                                        const std::optional<std::string>& offset,
                                        const std::optional<std::string>& table, bool blend, bool noBlend,
                                        const std::optional<std::string>& interior, RenderCommand& command)
{
    RenderColouring& c = command.colouring;
    std::optional<int> presetChosen;
    const std::optional<UsageError> errors[] = {
        ReadNamed(preset, "--preset", QT_TRANSLATE_NOOP("sfumatrix-map", "maps o kf"), kPresets, presetChosen),
        ReadOption(radius, "--radius", Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "un numero da 2 a 1e10")),
                   [](std::string_view t) {
                       return fractal::ParseDecimal(t, fractal::kLeastEscapeRadius, fractal::kGreatestEscapeRadius);
                   },
                   c.radius),
        ReadNamed(count, "--count", QT_TRANSLATE_NOOP("sfumatrix-map", "whole o continuous"), kCounts, c.count),
        ReadNamed(transfer, "--transfer",
                  QT_TRANSLATE_NOOP("sfumatrix-map",
                                    "linear, sqrt, cbrt, root4, log, loglog, atan, stretched o histogram"),
                  kTransfers, c.transfer),
        ReadOption(divide, "--divide",
                   Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "un numero maggiore di 0, al massimo 1000000")),
                   [](std::string_view t) -> std::optional<double> {
                       const auto x = fractal::ParseDecimal(t, 0.0, kMostIterationsPerUnit);
                       return x && *x > 0.0 ? x : std::nullopt;
                   },
                   c.divide),
        ReadNamed(table, "--table", QT_TRANSLATE_NOOP("sfumatrix-map", "map o kf"), kTables, c.table),
        ReadOption(interior, "--interior",
                   Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "R,G,B, tre numeri interi da 0 a 255")), fractal::ParseRgb,
                   c.interior),
    };
    for (const auto& error : errors)
        if (error)
            return error;
    if (blend && noBlend)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "--blend e --no-blend si escludono")));
    if (blend || noBlend)
        c.blend = blend;

    // One base: KF's preset is the one a .kfr's settings are read over.
    const bool kf = presetChosen == 1 || settings || command.locationFile;
    if (command.smooth && (presetChosen || settings))
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map",
                                          "--smooth non vale con --preset né con --settings: è già una colorazione")));
    if (presetChosen == 0 && settings)
        return Usage(Tr(QT_TRANSLATE_NOOP(
            "sfumatrix-map", "--settings non vale con --preset maps: le impostazioni di KF partono dal preset kf")));
    c.base = kf ? colouring::KfPreset() : command.smooth ? colouring::MapsSmoothPreset() : colouring::MapsPreset();
    c.settingsFile = settings;

    const Table chosenTable = c.Over(c.base).table;
    if (chosenTable == Table::map)
        return ReadOption(offset, "--offset", Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "da 0 a 255")),
                          [](std::string_view t) { return fractal::ParseWhole(t, 0, kMapEntries - 1); }, c.offset);
    return ReadOption(offset, "--offset",
                      Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "da 0 a 1023, 1024esimi del ciclo con la tabella kf")),
                      [](std::string_view t) { return fractal::ParseWhole(t, 0, colouring::kKfTableEntries - 1); },
                      c.offset);
}

// Why the model's pictures have no index per pixel (the GIF's frames need
// one), or nothing when they have.
std::optional<UsageError> NotIndexable(const RenderCommand& command)
{
    const colouring::Model model = command.colouring.Over(command.colouring.base);
    if (colouring::Indexable(model))
        return std::nullopt;
    if (command.smooth && model.blend)
        return Usage(Tr(QT_TRANSLATE_NOOP(
            "sfumatrix-map", "--smooth non vale con --cycle-gif: il GIF mostra i colori delle voci, senza sfumature")));
    if (model.table == Table::kf)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map",
                                          "--cycle-gif vuole la tabella map: la tabella di KF ha 1024 colori, "
                                          "non le 256 voci della mappa")));
    if (model.blend)
        return Usage(Tr(QT_TRANSLATE_NOOP(
            "sfumatrix-map", "--cycle-gif non vale con --blend: il GIF mostra i colori delle voci, senza sfumature")));
    return Usage(Tr(QT_TRANSLATE_NOOP(
        "sfumatrix-map", "--cycle-gif non vale con --interior: il colore interno non è una voce della mappa")));
}

// --cycle-gif FRAMES [--delay CS]: the animation starts at --offset's rotation.
std::optional<UsageError> ReadCycleGif(const std::optional<std::string>& frames, const std::optional<std::string>& delay,
                                       RenderCommand& command)
{
    if (!frames) {
        if (delay)
            return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "--delay vale solo con --cycle-gif")));
        return std::nullopt;
    }
    if (auto error = NotIndexable(command))
        return error;
    animation::CycleGifOptions gif;
    gif.startOffset = static_cast<int>(command.colouring.Over(command.colouring.base).offset);
    if (auto error = ReadOption(frames, "--cycle-gif", Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "da 1 a 256")),
                                [](std::string_view t) {
                                    return fractal::ParseWhole(t, animation::kFewestCycleFrames, animation::kMostCycleFrames);
                                },
                                gif.frames))
        return error;
    if (auto error = ReadOption(delay, "--delay",
                                Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "centesimi di secondo, da 1 a 6000")),
                                [](std::string_view t) {
                                    return fractal::ParseWhole(t, animation::kShortestFrameDelay, animation::kLongestFrameDelay);
                                },
                                gif.delayCentiseconds))
        return error;
    command.cycleGif = gif;
    return std::nullopt;
}

// --zoom Z with --center RE,IM (decimals of any length) and --iterations:
// a location as a .kfr gives one, its imaginary axis down.
std::optional<UsageError> ReadDeepView(const std::optional<std::string>& center, const std::string& zoom,
                                       const std::optional<std::string>& iterations, RenderCommand& command)
{
    std::pair<std::string, std::string> point{"-0.75", "0"};
    if (auto error = ReadOption(center, "--center",
                                Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "X,Y con il punto decimale, di qualunque "
                                                                      "lunghezza")),
                                [](std::string_view t) -> std::optional<std::pair<std::string, std::string>> {
                                    const std::size_t comma = t.find(',');
                                    if (comma == std::string_view::npos)
                                        return std::nullopt;
                                    return std::pair{std::string(t.substr(0, comma)), std::string(t.substr(comma + 1))};
                                },
                                point))
        return error;
    const std::string limit = iterations ? *iterations : std::to_string(command.request.fractal.iterations);
    deepzoom::LocationResult read = deepzoom::ReadLocation(point.first, point.second, zoom, limit);
    if (!read.location) {
        // A phrase, as every usage error is: the hint follows it.
        std::string reason = CoreText(read.reason);
        if (!reason.empty() && reason.back() == '.')
            reason.pop_back();
        return Usage(std::move(reason));
    }
    command.deep = deepzoom::KfrLocation{std::move(*read.location), false};
    return std::nullopt;
}

Parsed<RenderCommand> ParseRender(Arguments args)
{
    using namespace fractal;
    RenderCommand command;
    std::optional<std::string> size, center, width, iterations, julia, offset, output, cycleGif, delay;
    std::optional<std::string> preset, settings, radius, count, transfer, divide, table, interior, zoom;
    bool blend = false, noBlend = false;
    std::optional<std::string>&exrIn = command.exrIn, &exrOut = command.exrOut;
    const ValueOption options[] = {{"--size", &size, QT_TRANSLATE_NOOP("sfumatrix-map", "la dimensione")},
                                   {"--center", &center, QT_TRANSLATE_NOOP("sfumatrix-map", "il centro")},
                                   {"--width", &width, QT_TRANSLATE_NOOP("sfumatrix-map", "la larghezza")},
                                   {"--iterations", &iterations, QT_TRANSLATE_NOOP("sfumatrix-map", "il numero")},
                                   {"--julia", &julia, QT_TRANSLATE_NOOP("sfumatrix-map", "la costante")},
                                   {"--offset", &offset, QT_TRANSLATE_NOOP("sfumatrix-map", "lo spostamento")},
                                   {"-o", &output},
                                   {"--cycle-gif", &cycleGif,
                                    QT_TRANSLATE_NOOP("sfumatrix-map", "il numero di fotogrammi")},
                                   {"--delay", &delay, QT_TRANSLATE_NOOP("sfumatrix-map", "la durata")},
                                   {"--preset", &preset, QT_TRANSLATE_NOOP("sfumatrix-map", "il preset")},
                                   {"--settings", &settings},
                                   {"--radius", &radius, QT_TRANSLATE_NOOP("sfumatrix-map", "il raggio")},
                                   {"--count", &count, QT_TRANSLATE_NOOP("sfumatrix-map", "il conteggio")},
                                   {"--transfer", &transfer, QT_TRANSLATE_NOOP("sfumatrix-map", "la funzione")},
                                   {"--divide", &divide, QT_TRANSLATE_NOOP("sfumatrix-map", "il divisore")},
                                   {"--table", &table, QT_TRANSLATE_NOOP("sfumatrix-map", "la tabella")},
                                   {"--interior", &interior, QT_TRANSLATE_NOOP("sfumatrix-map", "il colore")},
                                   {"--exr-in", &exrIn},
                                   {"--exr-out", &exrOut},
                                   {"--location", &command.locationFile},
                                   {"--zoom", &zoom, QT_TRANSLATE_NOOP("sfumatrix-map", "lo zoom")}};
    const FlagOption flags[] = {{"--smooth", &command.smooth}, {"--blend", &blend}, {"--no-blend", &noBlend}};
    std::vector<std::string> operands;
    if (auto error = SplitArguments("render", args, options, operands, flags))
        return *error;
    const std::optional<std::string>& location = command.locationFile;
    if (location && (center || zoom || width || iterations || julia))
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map",
                                          "--location non vale con --center, --zoom, --width, --iterations e --julia: "
                                          "la posizione è nel file")));
    if (location && (settings || preset || command.smooth))
        return Usage(Tr(QT_TRANSLATE_NOOP(
            "sfumatrix-map", "--location non vale con --settings, --preset e --smooth: i colori sono nel file")));
    if (zoom && (width || julia))
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map",
                                          "--zoom non vale con --width né con --julia: la vista è alta 4/Z "
                                          "sull'insieme di Mandelbrot")));
    if ((location || zoom) && exrIn)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "--exr-in non vale con --location né con --zoom")));
    const bool deep = location || zoom;
    IterationRequest& request = command.request;
    const std::optional<UsageError> errors[] = {
        ReadOption(size, "--size", Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "LARGHEZZAxALTEZZA, da 1 a 8192 pixel")),
                   ParseImageSize, request.size),
        ReadOption(deep ? std::nullopt : center, "--center",
                   Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "X,Y con il punto decimale")), ParsePoint,
                   request.view.center),
        ReadOption(width, "--width", Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "un numero maggiore di 0, al massimo 1000")),
                   ParseViewWidth, request.view.width),
        ReadOption(
            deep ? std::nullopt : iterations, "--iterations", Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "da 1 a 1000000")),
            [](std::string_view t) { return ParseWhole(t, 1, kMostIterations); }, request.fractal.iterations),
        ReadOption(julia, "--julia", Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "X,Y con il punto decimale")), ParsePoint,
                   request.fractal.juliaConstant),
        ReadColouring(preset, settings, radius, count, transfer, divide, offset, table, blend, noBlend, interior,
                      command),
    };
    for (const auto& error : errors)
        if (error)
            return *error;
    if (exrIn && exrOut)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "--exr-in e --exr-out si escludono")));
    if (exrIn && (size || center || width || iterations || julia || radius))
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map",
                                          "--exr-in non vale con --size, --center, --width, --iterations, --julia e "
                                          "--radius: l'immagine EXR ha già i suoi conteggi")));
    if (exrOut == kStandardInputName)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "--exr-out vuole un file, non lo standard output")));
    if (zoom)
        if (auto error = ReadDeepView(center, *zoom, iterations, command))
            return *error;
    if (julia)
        request.fractal.kind = FractalKind::Julia;
    // The counts are made at the model's radius (a .kfr's settings leave it).
    request.fractal.escapeRadius = command.colouring.Over(command.colouring.base).radius;
    if (auto error = ReadCycleGif(cycleGif, delay, command))
        return *error;
    if (!output)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "render vuole il file PNG da scrivere (-o USCITA.png)")));
    command.output = *output;
    if (location && operands.empty()) {
        // The file's own Colors: KF's table.
        if (command.colouring.Over(command.colouring.base).table != Table::kf)
            return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map",
                                              "--table map vuole un FILEMAP: senza, i colori sono i Colors del file "
                                              "nella tabella kf")));
        return command;
    }
    if (operands.size() != 1)
        return Usage(Tr(operands.empty() ? QT_TRANSLATE_NOOP("sfumatrix-map", "render vuole il file *.map da leggere")
                                         : QT_TRANSLATE_NOOP("sfumatrix-map", "render legge un solo file *.map")));
    command.mapFile = operands.front();
    return command;
}

// The model: the base, or the .kfr's settings read over KF's preset, with the
// options over it; nothing when the file is refused (already reported).
std::optional<colouring::Model> ModelOf(const RenderColouring& c)
{
    if (!c.settingsFile)
        return c.Over(c.base);
    const std::optional<std::string> bytes = InputBytes(*c.settingsFile);
    if (!bytes)
        return std::nullopt;
    const colouring::KfrResult read = colouring::ReadKfrColouring(*bytes);
    if (!read.settings) {
        ReportError(*c.settingsFile, read.lineNumber, CoreText(read.reason));
        return std::nullopt;
    }
    return c.Over(read.settings->model);
}

// The PNG into the output, or why it could not be made; the exit status.
int DeliverPng(const std::string& output, const PngBytes& png)
{
    if (!png.failure.empty()) {
        ReportError(output, 0,
                    Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "l'immagine PNG non si può comporre: %1"),
                       {Tr(png.failure.c_str())}));
        return kExitBadInput;
    }
    return Deliver(output, png.bytes, OutputContent::Binary);
}

// The .kfr text of the view and colouring for an EXR's header, where a .kfr
// can say them; else none.
std::string ParametersOf(const fractal::IterationRequest& request, const colouring::Model& model,
                         const MapTableType& map)
{
    colouring::KfrLocation location;
    location.re = request.view.center.re;
    location.im = request.view.center.im;
    location.width = request.view.width;
    location.imageWidth = request.size.width;
    location.imageHeight = request.size.height;
    location.iterations = request.fractal.iterations;
    location.julia = request.fractal.kind == fractal::FractalKind::Julia;
    colouring::KfrText text = colouring::MakeKfrText(location, model, map);
    return text.reason.empty() ? std::move(text.text) : std::string();
}

// --exr-in or --exr-out: the whole picture's counts first (read, or iterated
// and written), then the PNG or the GIF from them.
int RenderWithExr(const RenderCommand& command, const MapTableType& map, const colouring::Model& model)
{
    std::optional<exr::KfPicture> picture;
    if (command.exrIn) {
        exr::ReadResult read = exr::ReadKfExr(*command.exrIn);
        if (!read.picture) {
            ReportProblem(CoreText(read.reason));
            return kExitBadInput;
        }
        picture = std::move(read.picture);
    } else {
        fractal::FastOptions options;
        options.fractions = true; // the file holds them whatever the colouring
        const std::optional<fractal::EscapeImage> image = fractal::IterateFast(command.request, options);
        picture = exr::PictureFromEscapes(*image, command.request.fractal.iterations,
                                          ParametersOf(command.request, model, map));
        const std::string failure = exr::WriteKfExr(*command.exrOut, *picture);
        if (!failure.empty()) {
            ReportProblem(CoreText(failure));
            return kExitBadInput;
        }
    }
    const colouring::Counts counts = picture->counts();
    if (command.cycleGif)
        return WriteCycleGif(counts, *command.cycleGif, command.output, map, model);
    return DeliverPng(command.output, ColourPng(counts, map, model));
}

// The location file's bytes, at most one more than a .kfr may have (the
// reader refuses those); nothing when it cannot be read (already reported).
std::optional<std::string> LocationBytes(const std::string& path)
{
    std::string bytes;
    const auto error = ReadInChunks(path, [&](std::string_view chunk) {
        bytes.append(chunk.substr(0, deepzoom::kMostKfrBytes + 1 - bytes.size()));
        return bytes.size() <= deepzoom::kMostKfrBytes;
    });
    if (error) {
        ReportError(path, 0, error->message);
        return std::nullopt;
    }
    return bytes;
}

// --location or --zoom: the deep-zoom core's counts on KF's grid, coloured
// as every picture is; the EXR with the location's .kfr text.
int RenderDeep(const RenderCommand& command)
{
    std::optional<MapTableType> map;
    if (!command.mapFile.empty()) {
        map = LoadMap(command.mapFile);
        if (!map)
            return kExitBadInput;
    }
    deepzoom::KfrLocation where;
    colouring::Model model;
    std::vector<colouring::Rgb8> keys;
    if (command.locationFile) {
        const std::string& file = *command.locationFile;
        const std::optional<std::string> bytes = LocationBytes(file);
        if (!bytes)
            return kExitBadInput;
        deepzoom::KfrLocationResult read = deepzoom::ReadKfrLocation(*bytes);
        if (!read.location) {
            ReportError(file, 0, CoreText(read.reason));
            return kExitBadInput;
        }
        where = std::move(*read.location);
        // A location without colour settings (the only refusal of the whole
        // file) is coloured by KF's preset.
        colouring::KfrResult colours = colouring::ReadKfrColouring(*bytes);
        if (!colours.settings && colours.lineNumber != 0) {
            ReportError(file, colours.lineNumber, CoreText(colours.reason));
            return kExitBadInput;
        }
        model = command.colouring.Over(colours.settings ? colours.settings->model : command.colouring.base);
        if (colours.settings)
            keys = std::move(colours.settings->keys);
        if (!map && keys.empty()) {
            ReportError(file, 0,
                        Tr(QT_TRANSLATE_NOOP("sfumatrix-map",
                                             "il file non ha i Colors di Kalles Fraktaler: indica un FILEMAP")));
            return kExitBadInput;
        }
    } else {
        where = *command.deep;
        const std::optional<colouring::Model> chosen = ModelOf(command.colouring);
        if (!chosen)
            return kExitBadInput;
        model = *chosen;
    }
    if (map) {
        const auto mapKeys = colouring::MapKeys(*map);
        keys.assign(mapKeys.begin(), mapKeys.end());
    }

    const fractal::ImageSize size = command.request.size;
    if (const std::string refusal = deepzoom::SizeRefusal(size.width, size.height); !refusal.empty()) {
        ReportProblem(CoreText(refusal));
        return kExitBadInput;
    }
    const std::optional<deepzoom::ReferenceOrbit> orbit
        = deepzoom::ReferenceOrbit::Compute(deepzoom::Downward(where), model.radius, size.height);
    deepzoom::DeepCounts counts;
    // Nothing cancels the batch tool's orbit nor its picture.
    if (!orbit || !deepzoom::DeepPicture(*orbit, size.width, size.height).Render(counts))
        return kExitBadInput;

    if (command.exrOut) {
        exr::KfPicture picture;
        picture.width = counts.width;
        picture.height = counts.height;
        picture.iterations = where.location.iterations;
        picture.escape = counts.escape;
        picture.fraction.resize(counts.escape.size(), 0.0f);
        for (std::size_t i = 0; i < counts.escape.size(); ++i)
            if (counts.escape[i] != 0)
                picture.fraction[i] = fractal::SmoothFraction(counts.modulus[i] * counts.modulus[i], model.radius);
        picture.parameters = deepzoom::MakeKfrLocationText(where, &model, keys).text;
        const std::string failure = exr::WriteKfExr(*command.exrOut, picture);
        if (!failure.empty()) {
            ReportProblem(CoreText(failure));
            return kExitBadInput;
        }
    }
    if (command.cycleGif)
        return WriteCycleGif(counts.counts(), *command.cycleGif, command.output, *map, model);
    if (map)
        return DeliverPng(command.output, ColourPng(counts.counts(), *map, model));
    return DeliverPng(command.output, ColourPng(counts.counts(), colouring::KeysPalette(keys), model));
}

int RunRender(const RenderCommand& command)
{
    if (command.locationFile || command.deep)
        return RenderDeep(command);
    const std::optional<MapTableType> map = LoadMap(command.mapFile);
    if (!map)
        return kExitBadInput;
    const std::optional<colouring::Model> model = ModelOf(command.colouring);
    if (!model)
        return kExitBadInput;
    if (command.exrIn || command.exrOut)
        return RenderWithExr(command, *map, *model);
    if (command.cycleGif)
        return WriteCycleGif(command.request, *command.cycleGif, command.output, *map, *model);
    return DeliverPng(command.output, RenderPng(command.request, *map, *model));
}

} // namespace

const CommandRow kRenderCommand{"render", kHelp, Bind<ParseRender, RunRender>};

} // namespace sfumatrix::cli
