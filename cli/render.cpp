// render: a map drawn on a fractal into a PNG, or one colour cycle into an animated GIF.
#include "commands.h"

#include "command_io.h"
#include "command_options.h"
#include "cycle_gif_output.h"
#include "diagnostics.h"
#include "render_png.h"
#include "tool_text.h"

#include "coloring.h"
#include "cycle_gif.h"
#include "option_text.h"
#include "view.h"

#include <optional>
#include <string>
#include <vector>

namespace sfumatrix::cli {

namespace {

// Draws the map on a fractal into a PNG.
struct RenderCommand {
    std::string mapFile;
    std::string output;
    fractal::IterationRequest request; // the default view at 640 x 480 unless told
    fractal::Coloring coloring;
    // --cycle-gif: one full colour cycle as an animated GIF instead of the PNG.
    std::optional<animation::CycleGifOptions> cycleGif;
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
};

// --cycle-gif FRAMES [--delay CS]: the animation starts at --offset's rotation.
std::optional<UsageError> ReadCycleGif(const std::optional<std::string>& frames, const std::optional<std::string>& delay,
                                       RenderCommand& command)
{
    if (!frames) {
        if (delay)
            return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "--delay vale solo con --cycle-gif")));
        return std::nullopt;
    }
    if (command.coloring.smooth)
        return Usage(Tr(QT_TRANSLATE_NOOP(
            "sfumatrix-map", "--smooth non vale con --cycle-gif: il GIF mostra i colori delle voci, senza sfumature")));
    animation::CycleGifOptions gif;
    gif.startOffset = command.coloring.offset;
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

Parsed<RenderCommand> ParseRender(Arguments args)
{
    using namespace fractal;
    RenderCommand command;
    std::optional<std::string> size, center, width, iterations, julia, offset, output, cycleGif, delay;
    const ValueOption options[] = {{"--size", &size, QT_TRANSLATE_NOOP("sfumatrix-map", "la dimensione")},
                                   {"--center", &center, QT_TRANSLATE_NOOP("sfumatrix-map", "il centro")},
                                   {"--width", &width, QT_TRANSLATE_NOOP("sfumatrix-map", "la larghezza")},
                                   {"--iterations", &iterations, QT_TRANSLATE_NOOP("sfumatrix-map", "il numero")},
                                   {"--julia", &julia, QT_TRANSLATE_NOOP("sfumatrix-map", "la costante")},
                                   {"--offset", &offset, QT_TRANSLATE_NOOP("sfumatrix-map", "lo spostamento")},
                                   {"-o", &output},
                                   {"--cycle-gif", &cycleGif,
                                    QT_TRANSLATE_NOOP("sfumatrix-map", "il numero di fotogrammi")},
                                   {"--delay", &delay, QT_TRANSLATE_NOOP("sfumatrix-map", "la durata")}};
    const FlagOption flags[] = {{"--smooth", &command.coloring.smooth}};
    std::vector<std::string> operands;
    if (auto error = SplitArguments("render", args, options, operands, flags))
        return *error;
    IterationRequest& request = command.request;
    const std::optional<UsageError> errors[] = {
        ReadOption(size, "--size", Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "LARGHEZZAxALTEZZA, da 1 a 8192 pixel")),
                   ParseImageSize, request.size),
        ReadOption(center, "--center", Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "X,Y con il punto decimale")), ParsePoint,
                   request.view.center),
        ReadOption(width, "--width", Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "un numero maggiore di 0, al massimo 1000")),
                   ParseViewWidth, request.view.width),
        ReadOption(
            iterations, "--iterations", Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "da 1 a 1000000")),
            [](std::string_view t) { return ParseWhole(t, 1, kMostIterations); }, request.fractal.iterations),
        ReadOption(julia, "--julia", Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "X,Y con il punto decimale")), ParsePoint,
                   request.fractal.juliaConstant),
        ReadOption(
            offset, "--offset", Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "da 0 a 255")),
            [](std::string_view t) { return ParseWhole(t, 0, 255); }, command.coloring.offset),
    };
    for (const auto& error : errors)
        if (error)
            return *error;
    if (julia)
        request.fractal.kind = FractalKind::Julia;
    if (auto error = ReadCycleGif(cycleGif, delay, command))
        return *error;
    if (!output)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "render vuole il file PNG da scrivere (-o USCITA.png)")));
    command.output = *output;
    if (operands.size() != 1)
        return Usage(Tr(operands.empty() ? QT_TRANSLATE_NOOP("sfumatrix-map", "render vuole il file *.map da leggere")
                                         : QT_TRANSLATE_NOOP("sfumatrix-map", "render legge un solo file *.map")));
    command.mapFile = operands.front();
    return command;
}

int RunRender(const RenderCommand& command)
{
    const std::optional<MapTableType> map = LoadMap(command.mapFile);
    if (!map)
        return kExitBadInput;
    if (command.cycleGif)
        return WriteCycleGif(command.request, *command.cycleGif, command.output, *map);
    const PngBytes png = RenderPng(command.request, *map, command.coloring);
    if (!png.failure.empty()) {
        ReportError(command.output, 0,
                    Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "l'immagine PNG non si può comporre: %1"),
                       {Tr(png.failure.c_str())}));
        return kExitBadInput;
    }
    return Deliver(command.output, png.bytes, OutputContent::Binary);
}

} // namespace

const CommandRow kRenderCommand{"render", kHelp, Bind<ParseRender, RunRender>};

} // namespace sfumatrix::cli
