// convert and gradients: a palette file read in one format and written in another, and its gradients listed.
#include "commands.h"

#include "command_io.h"
#include "command_options.h"
#include "diagnostics.h"
#include "file_io.h"
#include "palette_input.h"
#include "safe_file_name.h"
#include "shown_text.h"
#include "tool_text.h"

#include "format_registry.h"
#include "map_reader.h"
#include "option_text.h"
#include "png_strip.h"
#include "positioned_keys.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace sfumatrix::cli {

namespace {

using formats::FileFormat;
using formats::GradientsResult;
using formats::NamedGradient;

// Reads a palette in one format and writes it in another.
struct ConvertCommand {
    std::string input;  // "-": standard input
    std::string output; // "-": standard output; with `all`, the folder
    const formats::FileFormat* from = nullptr; // nullptr: by content, then by extension
    const formats::FileFormat* to = nullptr;   // a format that writes
    int height = 32; // rows of a PNG strip
    // Which gradient of a file of several: by number from 1, or by name; the first without either.
    std::optional<std::int64_t> index;
    std::optional<std::string> name;
    bool all = false;   // every gradient, each into its own file in the output folder
    bool force = false; // write even where the format cannot hold the map as it is
};

constexpr const char* kConvertHelp[] = {
    QT_TRANSLATE_NOOP("sfumatrix-map",
                      "  sfumatrix-map convert [--from FORMATO] [--to FORMATO] [--height N]\n"
                      "                        [--index N | --name NOME] [--force] FILE -o USCITA\n"
                      "      Legge FILE in un formato e scrive la stessa mappa in un altro (i formati\n"
                      "      sono elencati sotto). Il formato di FILE viene dall'estensione se vi si\n"
                      "      legge, se no dal contenuto; quello di USCITA dall'estensione; --from e --to li\n"
                      "      indicano. FILE \"-\" legge lo standard input, USCITA \"-\" scrive sullo\n"
                      "      standard output, con il formato indicato. Una striscia PNG ha 256 colonne\n"
                      "      ed è alta N righe, 32 se non indicato. Di un file con più gradienti si\n"
                      "      prende il primo, o il gradiente numero N (--index, da 1) o quello di nome\n"
                      "      NOME (--name). Un formato che non può tenere la mappa non la scrive e dice\n"
                      "      perché; --force la scrive lo stesso, come il formato la può tenere.\n"),
    QT_TRANSLATE_NOOP("sfumatrix-map",
                      "  sfumatrix-map convert --all [--from FORMATO] [--to FORMATO] [--force] FILE\n"
                      "                        -o CARTELLA/\n"
                      "      Scrive ogni gradiente di FILE in un file suo nella CARTELLA, che deve\n"
                      "      esistere, nel formato di --to (map se non indicato). Il file prende il\n"
                      "      nome del gradiente: '/', '\\' e i caratteri di controllo diventano '_', i\n"
                      "      punti e gli spazi iniziali cadono, un nome che resta vuoto diventa\n"
                      "      \"gradiente N\". Nessun file viene sostituito: se il nome è già preso si\n"
                      "      aggiunge \" (2)\", \" (3)\"... prima dell'estensione.\n"),
};

// The format --to names, else the one the output's extension names, else
// (for a folder) `otherwise`; it must be one that writes.
std::optional<UsageError> OutputFormat(const std::optional<std::string>& option, const std::string& path,
                                       const formats::FileFormat* otherwise, const formats::FileFormat*& format)
{
    if (option) {
        format = formats::FormatNamed(*option);
        if (format == nullptr || !format->write)
            return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "formato sconosciuto '%1' per --to (%2)"),
                            {*option, CoreText(formats::WritableFormatsText())}));
        return std::nullopt;
    }
    format = otherwise;
    if (path != kStandardInputName && format == nullptr)
        format = formats::FormatOfPath(path);
    if (format == nullptr || !format->write)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map",
                                          "il formato di '%1' non si ricava dall'estensione (%2): indicalo con --to"),
                        {path, CoreText(formats::KnownExtensionsText())}));
    return std::nullopt;
}

Parsed<ConvertCommand> ParseConvert(Arguments args)
{
    std::optional<std::string> from, to, height, output, index, name;
    ConvertCommand command;
    const ValueOption options[] = {{"--from", &from, QT_TRANSLATE_NOOP("sfumatrix-map", "il formato")},
                                   {"--to", &to, QT_TRANSLATE_NOOP("sfumatrix-map", "il formato")},
                                   {"--height", &height, QT_TRANSLATE_NOOP("sfumatrix-map", "l'altezza")},
                                   {"--index", &index, QT_TRANSLATE_NOOP("sfumatrix-map", "il numero")},
                                   {"--name", &name, QT_TRANSLATE_NOOP("sfumatrix-map", "il nome")},
                                   {"-o", &output}};
    const FlagOption flags[] = {{"--all", &command.all}, {"--force", &command.force}};
    std::vector<std::string> operands;
    if (auto error = SplitArguments("convert", args, options, operands, flags))
        return *error;
    if (operands.size() != 1)
        return Usage(Tr(operands.empty() ? QT_TRANSLATE_NOOP("sfumatrix-map", "convert vuole il file da leggere")
                                         : QT_TRANSLATE_NOOP("sfumatrix-map", "convert legge un solo file")));
    if (!output)
        return Usage(Tr(
            command.all
                ? QT_TRANSLATE_NOOP("sfumatrix-map", "convert --all vuole la cartella in cui scrivere (-o CARTELLA/)")
                : QT_TRANSLATE_NOOP("sfumatrix-map", "convert vuole il file da scrivere (-o USCITA)")));
    if (index && name)
        return Usage(Tr(
            QT_TRANSLATE_NOOP("sfumatrix-map", "--index e --name scelgono entrambi un gradiente: se ne usa uno solo")));
    if (command.all && (index || name))
        return Usage(
            Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "--all scrive tutti i gradienti: non vuole --index né --name")));
    if (command.all && *output == kStandardInputName)
        return Usage(
            Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "convert --all scrive in una cartella, non sullo standard output")));

    command.input = operands.front();
    command.output = *output;
    command.name = name;
    if (auto error = InputFormat(from, command.from))
        return *error;
    if (auto error = OutputFormat(to, command.output, command.all ? formats::FormatNamed("map") : nullptr,
                                  command.to))
        return *error;
    if (index) {
        if (auto error = ReadOption(
                index, "--index", Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "un numero da 1 in su")),
                [](std::string_view t) { return fractal::ParseWhole(t, 1, 1'000'000'000); }, command.index.emplace()))
            return *error;
    }
    if (height) {
        if (command.to != formats::FormatNamed("png"))
            return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "--height vale solo per le immagini PNG")));
        if (const auto error = ReadOption(
                height, "--height",
                Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "da 1 a %1"), {std::to_string(formats::kMaxStripHeight)}),
                [](std::string_view t) { return fractal::ParseWhole(t, 1, formats::kMaxStripHeight); }, command.height))
            return *error;
    }
    return command;
}

// The name a single written file carries: the output's file name without its
// extension, else the input's, else the program's.
std::string PaletteName(const ConvertCommand& command)
{
    for (const std::string& path : {command.output, command.input}) {
        if (path == kStandardInputName)
            continue;
        std::string name = path.substr(path.find_last_of('/') + 1);
        const std::size_t dot = name.find_last_of('.');
        if (dot != std::string::npos && dot > 0)
            name.resize(dot);
        if (!name.empty())
            return name;
    }
    return "Sfumatrix";
}

// A gradient's keys: an evenly spaced list keeps its keys where its
// generation puts them; a map gets the fewest keys that give it back exactly.
std::vector<PositionedKey> KeysOf(const NamedGradient& gradient)
{
    if (!gradient.evenKeys.empty())
        return KeyEntriesOfEvenList(gradient.evenKeys);
    if (!gradient.keys.empty())
        return gradient.keys;
    return FitKeyColors(gradient.map, 0);
}

std::string OutputBytes(const ConvertCommand& command, const NamedGradient& gradient, std::string_view name)
{
    // Fitting keys is the costly part: only for writers that draw through them.
    const std::vector<PositionedKey> keys = command.to->writerUsesKeys ? KeysOf(gradient) : std::vector<PositionedKey>{};
    return formats::WrittenBytes(*command.to, gradient.map, keys, name, {.stripHeight = command.height});
}

// Whether the output format can hold the gradient's map, or --force says to
// write it anyway; reports the refusal.
bool MayWrite(const ConvertCommand& command, const NamedGradient& gradient, const std::string& where)
{
    if (command.force || !command.to->cannotHold)
        return true;
    const std::optional<std::string> reason = command.to->cannotHold(gradient.map);
    if (!reason)
        return true;
    ReportError(where, 0, Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "%1 Con --force si scrive lo stesso."), {CoreText(*reason)}));
    return false;
}

// The gradient --index or --name picks, the first without either; nullptr
// when there is none such (reported).
const NamedGradient* Picked(const ConvertCommand& command, const std::vector<NamedGradient>& gradients)
{
    if (command.index) {
        if (*command.index <= static_cast<std::int64_t>(gradients.size()))
            return &gradients[static_cast<std::size_t>(*command.index - 1)];
        ReportError(command.input, 0,
                    Tr(gradients.size() == 1 ? QT_TRANSLATE_NOOP("sfumatrix-map", "il file contiene %1 gradiente, non c'è il numero %2.")
                                             : QT_TRANSLATE_NOOP("sfumatrix-map", "il file contiene %1 gradienti, non c'è il numero %2."),
                       {std::to_string(gradients.size()), std::to_string(*command.index)}));
        return nullptr;
    }
    if (command.name) {
        for (const NamedGradient& gradient : gradients)
            if (gradient.name == *command.name)
                return &gradient;
        ReportError(command.input, 0, Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "il file non contiene un gradiente di nome \"%1\"."), {*command.name}));
        return nullptr;
    }
    return &gradients.front();
}

int WriteAll(const ConvertCommand& command, const std::vector<NamedGradient>& gradients)
{
    const std::filesystem::path folder(command.output);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        ReportError(command.output, 0, Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "la cartella non esiste.")));
        return kExitBadInput;
    }
    bool allFit = true;
    for (const NamedGradient& gradient : gradients)
        allFit = MayWrite(command, gradient, command.input + " (" + gradient.name + ")") && allFit;
    if (!allFit)
        return kExitBadInput;
    NameTaker names(folder, command.to->extensions.front());
    for (std::size_t i = 0; i < gradients.size(); ++i) {
        const NamedGradient& gradient = gradients[i];
        const NameTaker::Written written
            = names.write(SafeFileStem(gradient.name, i + 1), OutputBytes(command, gradient, gradient.name));
        if (written.error != 0) {
            ReportError(command.output, 0, WriteFailure(written.error).message);
            return kExitBadInput;
        }
    }
    return kExitSuccess;
}

int RunConvert(const ConvertCommand& command)
{
    const std::optional<std::vector<NamedGradient>> gradients = ReadGradients(command.input, command.from);
    if (!gradients)
        return kExitBadInput;
    if (command.all)
        return WriteAll(command, *gradients);
    const NamedGradient* gradient = Picked(command, *gradients);
    if (gradient == nullptr || !MayWrite(command, *gradient, command.output))
        return kExitBadInput;
    const std::string bytes = OutputBytes(command, *gradient, PaletteName(command));
    // Bytes with a NUL (a PNG strip, a Photoshop file) are no text for a terminal.
    return Deliver(command.output, bytes,
                   bytes.find('\0') == std::string::npos ? OutputContent::Text : OutputContent::Binary);
}

// Lists the gradients of a file: "N<TAB>NAME" each, numbered from 1.
struct GradientsCommand {
    std::string input; // "-": standard input
};

constexpr const char* kGradientsHelp[] = {
    QT_TRANSLATE_NOOP("sfumatrix-map",
                      "  sfumatrix-map gradients FILE\n"
                      "      Stampa i gradienti di FILE, uno per riga, come \"N<TAB>NOME\", numerati\n"
                      "      da 1 nell'ordine del file.\n"),
};

Parsed<GradientsCommand> ParseGradients(Arguments args)
{
    GradientsCommand command;
    std::vector<std::string> operands;
    if (auto error = SplitArguments("gradients", args, {}, operands))
        return *error;
    if (operands.size() != 1)
        return Usage(Tr(operands.empty() ? QT_TRANSLATE_NOOP("sfumatrix-map", "gradients vuole il file da leggere")
                                         : QT_TRANSLATE_NOOP("sfumatrix-map", "gradients legge un solo file")));
    command.input = operands.front();
    return command;
}

int RunGradients(const GradientsCommand& command)
{
    const std::optional<std::vector<NamedGradient>> gradients = ReadGradients(command.input, nullptr);
    if (!gradients)
        return kExitBadInput;
    std::string text;
    for (std::size_t i = 0; i < gradients->size(); ++i) {
        text += std::to_string(i + 1) + '\t';
        // One line each, and nothing a terminal would obey: a tab, a line end
        // or an escape sequence inside a name shows escaped.
        text += i18n::ShownText((*gradients)[i].name);
        text += '\n';
    }
    return Deliver(std::nullopt, text);
}

} // namespace

const CommandRow kConvertCommand{"convert", kConvertHelp, Bind<ParseConvert, RunConvert>};
const CommandRow kGradientsCommand{"gradients", kGradientsHelp, Bind<ParseGradients, RunGradients>};

} // namespace sfumatrix::cli
