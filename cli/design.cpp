// random and adjust: maps designed from a seed, and a map's colours adjusted.

#include "commands.h"

#include "command_io.h"
#include "command_options.h"
#include "diagnostics.h"
#include "tool_text.h"

#include "adjustment.h"
#include "map_file_format.h"
#include "option_text.h"
#include "random_palette.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <string>

namespace sfumatrix::cli {

namespace {

// A seed nobody chose: the system's entropy mixed with the clock, in case
// the former is a fixed sequence where no entropy is to be had.
std::uint64_t DrawnSeed()
{
    // Each random_device draw gives an unsigned int, so the first is shifted up by 32 and the
    // second XORed in, covering all 64 bits of the seed.
    std::random_device device;
    const std::uint64_t entropy = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    // Both clocks' tick counts are XORed together; the product with the odd constant, taken mod
    // 2^64, spreads their fast-changing low bits over the whole word before they meet the entropy.
    const auto clock = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
        ^ static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return entropy ^ (clock * 0x9e3779b97f4a7c15u);
}

// A random map from a seed; without one, a seed is drawn and told.
struct RandomCommand {
    design::RandomPaletteOptions options;
    // Tells RunRandom whether options.seed came from --seed; when it did not, a seed is drawn at
    // run time in place of whatever options.seed holds.
    bool seedGiven = false;
    std::optional<std::string> output; // standard output when absent
};

// The seed range stated here is the full range of std::uint64_t, the type DrawnSeed returns.
constexpr const char* kRandomHelp[] = {
    QT_TRANSLATE_NOOP("sfumatrix-map",
                      "  sfumatrix-map random [--method harmony|cosine|walk] [--scheme SCHEMA]\n"
                      "                       [--keys N] [--contour rising|falling|wave] [--cyclic]\n"
                      "                       [--seed SEME] [-o USCITA]\n"
                      "      Crea una mappa casuale dal numero SEME (da 0 a 18446744073709551615): lo\n"
                      "      stesso seme dà la stessa mappa su ogni computer. Senza --seed ne estrae uno\n"
                      "      e lo scrive sullo standard error (\"seme: SEME\"). harmony (predefinito):\n"
                      "      N colori chiave (da 2 a 16, 5 se non indicato) con le tinte dello SCHEMA\n"
                      "      (analogous, complementary, split-complementary, triadic, tetradic) e la\n"
                      "      luminosità che sale (rising), scende (falling) o sale e riscende (wave);\n"
                      "      cosine: a + b·cos(2π(c·t + d)) per canale; walk: un cammino morbido per N\n"
                      "      punti. Con --cyclic la voce 256 si ricongiunge alla voce 1.\n"),
};

// Parsing runs in a fixed order: options split off, stray operands refused, each value read, then
// the combinations checked against the method; the first error found becomes the result.
Parsed<RandomCommand> ParseRandom(Arguments args)
{
    RandomCommand command;
    design::RandomPaletteOptions& options = command.options;
    // Values are kept as raw text first so that their presence can still be checked once the
    // method is known; for example, --scheme triadic with --method cosine reads fine but is then
    // refused.
    std::optional<std::string> method, scheme, keys, contour, seed;
    const ValueOption values[] = {{"--method", &method, QT_TRANSLATE_NOOP("sfumatrix-map", "il metodo")},
                                  {"--scheme", &scheme, QT_TRANSLATE_NOOP("sfumatrix-map", "lo schema")},
                                  {"--keys", &keys, QT_TRANSLATE_NOOP("sfumatrix-map", "il numero")},
                                  {"--contour", &contour, QT_TRANSLATE_NOOP("sfumatrix-map", "l'andamento")},
                                  {"--seed", &seed, QT_TRANSLATE_NOOP("sfumatrix-map", "il seme")},
                                  {"-o", &command.output}};
    // --cyclic writes straight into the palette options, with no text to read.
    const FlagOption flags[] = {{"--cyclic", &options.cyclic}};
    std::vector<std::string> operands;
    if (auto error = SplitArguments("random", args, values, operands, flags))
        return *error;
    // random reads no file, so any operand is refused; the message names only the first one.
    if (!operands.empty())
        return Usage(
            Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "random non legge file: '%1' è di troppo"), {operands.front()}));
    // All five options are read before any error is returned, so the error reported is the first
    // in this array's order, not the first on the command line.
    const std::optional<UsageError> errors[] = {
        ReadOption(method, "--method", Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "harmony, cosine o walk")),
                   design::RandomMethodNamed, options.method),
        ReadOption(
            scheme, "--scheme",
            Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "analogous, complementary, split-complementary, triadic o tetradic")),
            design::HarmonySchemeNamed, options.scheme),
        ReadOption(
            keys, "--keys",
            Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "da %1 a %2"),
               {std::to_string(design::kFewestKeys), std::to_string(design::kMostKeys)}),
            [](std::string_view t) { return fractal::ParseWhole(t, design::kFewestKeys, design::kMostKeys); },
            options.keys),
        ReadOption(contour, "--contour", Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "rising, falling o wave")),
                   design::LightnessContourNamed, options.contour),
        ReadOption(seed, "--seed",
                   Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "un numero intero da 0 a 18446744073709551615")), ParseSeed,
                   options.seed),
    };
    for (const auto& error : errors)
        if (error)
            return *error;
    // options.method holds its default when --method is absent, so these checks apply to the
    // method that will actually run.
    const bool harmony = options.method == design::RandomMethod::Harmony;
    if (scheme && !harmony)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "--scheme vale solo con --method harmony")));
    if (contour && !harmony)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "--contour vale solo con --method harmony")));
    // --keys is refused only with cosine: walk also takes N points, as the help text says.
    if (keys && options.method == design::RandomMethod::Cosine)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "--keys vale solo con --method harmony o walk")));
    // Taken from the raw text, not from options.seed, because any number, 0 included, may be given
    // as a seed.
    command.seedGiven = seed.has_value();
    return command;
}

// Works on a copy, because the command is const and the drawn seed must go into the options.
int RunRandom(const RandomCommand& command)
{
    design::RandomPaletteOptions options = command.options;
    if (!command.seedGiven) {
        options.seed = DrawnSeed();
        // Told so that the same map can be made again with --seed.
        const std::string line = Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "seme: %1\n"), {std::to_string(options.seed)});
        // Written to standard error, so a map sent to standard output stays untouched by it.
        std::fputs(line.c_str(), stderr);
    }
    // With no -o, output is empty and the map file text goes to standard output.
    return Deliver(command.output, MapFileText(design::RandomPalette(options)));
}

// A map file with its colours adjusted as a whole.
struct AdjustCommand {
    std::string mapFile;
    design::Adjustment adjustment;
    std::optional<std::string> output; // standard output when absent
};

constexpr const char* kAdjustHelp[] = {
    QT_TRANSLATE_NOOP("sfumatrix-map",
                      "  sfumatrix-map adjust [--hue GRADI] [--chroma P] [--lightness D] [--contrast P]\n"
                      "                       [--gamma G] [-o USCITA] FILEMAP\n"
                      "      Regola i colori di tutta la mappa in OKLCH: gamma G (da 0.1 a 10), poi\n"
                      "      luminosità più D (da -100 a 100), contrasto P per cento (da 0 a 400),\n"
                      "      saturazione P per cento (da 0 a 400) e tinta ruotata di GRADI (da -180 a\n"
                      "      180). Senza opzioni la mappa resta com'è.\n"),
};

// Takes exactly one operand, the map file, and reads each of the five adjustments as a decimal
// within its own range.
Parsed<AdjustCommand> ParseAdjust(Arguments args)
{
    AdjustCommand command;
    design::Adjustment& adjustment = command.adjustment;
    std::optional<std::string> hue, chroma, lightness, contrast, gamma;
    const ValueOption values[] = {{"--hue", &hue, QT_TRANSLATE_NOOP("sfumatrix-map", "i gradi")},
                                  {"--chroma", &chroma, QT_TRANSLATE_NOOP("sfumatrix-map", "la percentuale")},
                                  {"--lightness", &lightness, QT_TRANSLATE_NOOP("sfumatrix-map", "lo spostamento")},
                                  {"--contrast", &contrast, QT_TRANSLATE_NOOP("sfumatrix-map", "la percentuale")},
                                  {"--gamma", &gamma, QT_TRANSLATE_NOOP("sfumatrix-map", "la gamma")},
                                  {"-o", &command.output}};
    std::vector<std::string> operands;
    if (auto error = SplitArguments("adjust", args, values, operands))
        return *error;
    // Zero operands and more than one operand get different messages.
    if (operands.size() != 1)
        return Usage(Tr(operands.empty() ? QT_TRANSLATE_NOOP("sfumatrix-map", "adjust vuole il file *.map da leggere")
                                         : QT_TRANSLATE_NOOP("sfumatrix-map", "adjust legge un solo file *.map")));
    command.mapFile = operands.front();
    // within(first, last) makes a reader passing both bounds to ParseDecimal; for example,
    // within(0.1, 10) refuses --gamma 0 before AdjustedMap ever sees it.
    const auto within = [](double first, double last) {
        return [=](std::string_view t) { return fractal::ParseDecimal(t, first, last); };
    };
    // As in ParseRandom, every option is read before the first error in array order is returned.
    const std::optional<UsageError> errors[] = {
        ReadOption(hue, "--hue", Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "gradi da -180 a 180")), within(-180, 180),
                   adjustment.hueDegrees),
        ReadOption(chroma, "--chroma", Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "per cento da 0 a 400")), within(0, 400),
                   adjustment.chromaPercent),
        ReadOption(lightness, "--lightness", Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "da -100 a 100")), within(-100, 100),
                   adjustment.lightnessShift),
        ReadOption(contrast, "--contrast", Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "per cento da 0 a 400")),
                   within(0, 400), adjustment.contrastPercent),
        ReadOption(gamma, "--gamma", Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "da 0.1 a 10")), within(0.1, 10),
                   adjustment.gamma),
    };
    for (const auto& error : errors)
        if (error)
            return *error;
    return command;
}

// A map that does not load ends the command with kExitBadInput, and nothing is written.
int RunAdjust(const AdjustCommand& command)
{
    const std::optional<MapTableType> map = LoadMap(command.mapFile);
    if (!map)
        return kExitBadInput;
    return Deliver(command.output, MapFileText(design::AdjustedMap(*map, command.adjustment)));
}

} // namespace

// Each row ties a command name to its help lines and to Bind, which pairs the parser with the
// runner that takes its parsed command.
const CommandRow kRandomCommand{"random", kRandomHelp, Bind<ParseRandom, RunRandom>};
const CommandRow kAdjustCommand{"adjust", kAdjustHelp, Bind<ParseAdjust, RunAdjust>};

} // namespace sfumatrix::cli
