// from-image: a map drawn from a picture, along a line through it or from its dominant colours.
#include "commands.h"

#include "command_io.h"
#include "command_options.h"
#include "diagnostics.h"
#include "picture_file.h"
#include "tool_text.h"

#include "files.h"
#include "format_registry.h"
#include "image_palette.h"
#include "map_file_format.h"
#include "option_text.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>
#include <random>
#include <string>

namespace sfumatrix::cli {

namespace {

// A map drawn from a picture: the colours along a line through it, or its
// dominant colours in a smooth order.
struct FromImageCommand {
    std::string image;
    std::optional<std::string> output; // standard output when absent
    std::vector<design::PathPoint> line; // two points or more: the colours along it
    // Half the side of the square of pixels averaged at each point of the line, from 0 to 100.
    // With 0, the single nearest pixel is taken.
    int radius = 0;
    int dominant = 0; // K colours (2..32) when no line is given
    std::optional<std::uint64_t> seed; // drawn, and told, when absent
    // With --dominant, each key colour gets space for its share instead of equal spacing.
    bool proportional = false;
};

constexpr const char* kHelp[] = {
    QT_TRANSLATE_NOOP("sfumatrix-map",
                      "  sfumatrix-map from-image --line X0,Y0,X1,Y1[,X2,Y2...] [--radius R]\n"
                      "                           [-o USCITA] IMMAGINE\n"),
    QT_TRANSLATE_NOOP("sfumatrix-map",
                      "  sfumatrix-map from-image --dominant K [--seed S] [--proportional]\n"
                      "                           [-o USCITA] IMMAGINE\n"
                      "      Ricava una mappa da un'immagine PNG o JPEG (al massimo 100 megapixel).\n"
                      "      Con --line, la voce k prende il pixel più vicino al punto della spezzata\n"
                      "      per i punti X,Y (coordinate dei pixel: il pixel X,Y ha il centro in X,Y)\n"
                      "      a (k-1)/255 della sua lunghezza, in media sul quadrato di lato 2R+1\n"
                      "      (R da 0 a 100, predefinito 0). Con --dominant, trova i K colori dominanti\n"
                      "      (da 2 a 32, k-means in OKLab su al più un milione di pixel presi a passo\n"
                      "      fisso), li mette in un ordine morbido dal più scuro e ne fa i colori\n"
                      "      chiave, a distanze uguali o, con --proportional, ognuno con lo spazio della\n"
                      "      sua quota. Lo stesso seme S dà la stessa mappa; senza --seed se ne estrae\n"
                      "      uno e lo si scrive sullo standard error come \"seme: S\".\n"),
};

// Far beyond any picture, near enough that lengths stay exact to the pixel.
constexpr double kFarthestCoordinate = 1e9;

// "X0,Y0,X1,Y1[,X2,Y2...]": two points or more, numbers with the decimal point
// within ±kFarthestCoordinate.
std::optional<std::vector<design::PathPoint>> ParseLine(std::string_view text)
{
    std::vector<double> numbers;
    // Splits on commas. Each part runs from start to the next comma, or to the end of the text. So
    // "1,2,,3" yields an empty part and is refused, and so does a trailing comma: for "1,2," the
    // last part is substr(4, 0).
    for (std::size_t start = 0;;) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view part = text.substr(start, comma - start);
        double value = 0;
        // from_chars must consume the whole part, so "1.5x" is refused. It takes no leading '+' or
        // space. It does parse "inf" and "nan", but the magnitude test rejects both, since any
        // comparison with NaN is false.
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || error != std::errc() || end != part.data() + part.size()
            || !(std::abs(value) <= kFarthestCoordinate))
            return std::nullopt;
        numbers.push_back(value);
        if (comma == text.size())
            break;
        start = comma + 1;
    }
    // At least two points and no lone coordinate. For example, 4 numbers make one segment, and 5
    // are refused.
    if (numbers.size() < 4 || numbers.size() % 2 != 0)
        return std::nullopt;
    std::vector<design::PathPoint> points;
    for (std::size_t i = 0; i < numbers.size(); i += 2)
        points.push_back({numbers[i], numbers[i + 1]});
    return points;
}

// Exactly one of --line and --dominant is accepted. Options that belong to the other mode are
// refused, and then each given value is parsed.
Parsed<FromImageCommand> ParseFromImage(Arguments args)
{
    FromImageCommand command;
    std::optional<std::string> line, radius, dominant, seed;
    const ValueOption options[] = {{"--line", &line, QT_TRANSLATE_NOOP("sfumatrix-map", "la linea")},
                                   {"--radius", &radius, QT_TRANSLATE_NOOP("sfumatrix-map", "il raggio")},
                                   {"--dominant", &dominant, QT_TRANSLATE_NOOP("sfumatrix-map", "il numero di colori")},
                                   {"--seed", &seed, QT_TRANSLATE_NOOP("sfumatrix-map", "il seme")},
                                   {"-o", &command.output}};
    const FlagOption flags[] = {{"--proportional", &command.proportional}};
    std::vector<std::string> operands;
    if (auto error = SplitArguments("from-image", args, options, operands, flags))
        return *error;
    // Refused both when both modes are given and when neither is.
    if (line.has_value() == dominant.has_value())
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "from-image vuole --line o --dominant, uno dei due")));
    if (line && (seed || command.proportional))
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "--seed e --proportional valgono solo con --dominant")));
    if (dominant && radius)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "--radius vale solo con --line")));
    if (operands.size() != 1)
        return Usage(Tr(operands.empty() ? QT_TRANSLATE_NOOP("sfumatrix-map", "from-image vuole l'immagine da leggere")
                                         : QT_TRANSLATE_NOOP("sfumatrix-map", "from-image legge una sola immagine")));
    // The image must be a named file, because LoadPicture opens it by path with fopen.
    if (operands.front() == kStandardInputName)
        return Usage(
            Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "from-image legge l'immagine da un file, non dallo standard input")));
    command.image = operands.front();
    // ReadOption writes the seed here. command.seed is set only when --seed was given, which keeps
    // an absent seed distinct from 0.
    std::uint64_t seedValue = 0;
    // Every ReadOption runs while the array is built. The loop then returns the first error in the
    // array's order.
    const std::optional<UsageError> errors[] = {
        ReadOption(
            line, "--line",
            Tr(QT_TRANSLATE_NOOP("sfumatrix-map",
                                 "X0,Y0,X1,Y1 e altri punti X,Y a piacere, con il punto decimale, da -1e9 a 1e9")),
            ParseLine, command.line),
        ReadOption(
            radius, "--radius", Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "da 0 a 100")),
            [](std::string_view t) { return fractal::ParseWhole(t, 0, 100); }, command.radius),
        ReadOption(
            dominant, "--dominant", Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "da 2 a 32")),
            [](std::string_view t) { return fractal::ParseWhole(t, 2, 32); }, command.dominant),
        ReadOption(seed, "--seed",
                   Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "un numero intero da 0 a 18446744073709551615")), ParseSeed,
                   seedValue),
    };
    for (const auto& error : errors)
        if (error)
            return *error;
    if (seed)
        command.seed = seedValue;
    return command;
}

// Deleter for unique_ptr, so the picture file closes on every way out of LoadPicture, including an
// exception.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The picture of the file, or nullopt (already reported).
std::optional<design::RgbImage> LoadPicture(const std::string& path)
{
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        ReportError(path, 0, Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "impossibile leggere il file: %1"), {CoreText(files::ReasonForError(errno))}));
        return std::nullopt;
    }
    pictures::PictureReading reading;
    // Running out of memory while decoding becomes an ordinary refusal with the out-of-memory
    // reason. It is then reported like any other unreadable picture instead of escaping as an
    // exception.
    try {
        reading = pictures::ReadPicture(file.get());
    } catch (const std::bad_alloc&) {
        reading = pictures::PictureReading::Refusal(formats::OutOfMemoryReading().reason);
    }
    if (!reading.image) {
        ReportError(path, 0, CoreText(reading.failure));
        return std::nullopt;
    }
    return std::move(reading.image);
}

// std::random_device returns an unsigned int, typically 32 bits. Two draws are combined, one
// shifted into the high half, to fill 64 bits.
std::uint64_t DrawnSeed()
{
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

int RunFromImage(const FromImageCommand& command)
{
    const std::optional<design::RgbImage> image = LoadPicture(command.image);
    if (!image)
        return kExitBadInput;
    // A non-empty line means --line mode, because ParseFromImage accepts the option only with two
    // points or more. Otherwise the run is in --dominant mode.
    if (!command.line.empty())
        return Deliver(command.output, MapFileText(design::PaletteAlongPath(*image, command.line, command.radius)));

    const std::uint64_t seed = command.seed ? *command.seed : DrawnSeed();
    // The seed goes to standard error, so a map written to standard output is not mixed with it.
    if (!command.seed) {
        // Told so the same map can be had again with --seed.
        const std::string line = Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "seme: %1\n"), {std::to_string(seed)});
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    // The colours are found with the seed, ordered smoothly, and then spaced evenly or by share as
    // the map's key colours.
    const std::vector<design::DominantColour> ordered
        = design::SmoothOrder(design::DominantColours(*image, command.dominant, seed));
    return Deliver(command.output, MapFileText(design::PaletteOfColours(ordered, command.proportional)));
}

} // namespace

// Registers from-image with its help text, parser and runner.
const CommandRow kFromImageCommand{"from-image", kHelp, Bind<ParseFromImage, RunFromImage>};

} // namespace sfumatrix::cli
