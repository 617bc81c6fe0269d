/*
 * Turns the tool's command line into one parsed command or a usage error, and builds its help
 * text. ParseArguments takes the first word as the command name and hands the remaining words to
 * that command's parser. Each parser lists its options in tables and lets SplitArguments sort the
 * words into option texts, switches and operands. It then checks operand counts and option
 * combinations and converts each text with ReadOption. Every problem becomes a UsageError through
 * Usage, and each parser returns the first one it meets, so the order of the checks decides which
 * message a user sees. HelpText joins one translated block per command with a table of the known
 * file formats.
 */
#include "arguments.h"

#include "option_text.h"
#include "png_strip.h"
#include "tool_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace sfumatrix::cli {

namespace {

// Wraps a message about one problem into the error every parser returns, adding the hint to run
// --help, so no parser has to repeat that hint.
UsageError Usage(std::string problem)
{
    // The problem text is already translated by the caller and goes in as the %1 argument; only
    // the surrounding sentence is translated here.
    return UsageError{Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "%1; 'sfumatrix-map --help' mostra l'uso."), {problem})};
}

// The options of the command that take a value, and where each one goes.
struct ValueOption {
    // Matched exactly against a whole argument, so "--size=640x480" is not this option and falls
    // through to the unknown-option error.
    std::string_view name;
    // Points at storage owned by the calling parser. It must be empty before splitting, because a
    // value already present is reported as a repeated option.
    std::optional<std::string>* target;
    // Options such as -o that give no phrase of their own fall back to this one in the
    // missing-value message.
    const char* value = QT_TRANSLATE_NOOP("sfumatrix-map", "il nome del file"); // what is missing when it has no value
};

// The options of the command that take no value, and the switch each sets.
struct FlagOption {
    // Compared with the whole argument, like ValueOption::name.
    std::string_view name;
    // Points at a switch owned by the calling parser. It must start false, because a switch that
    // is already true when its flag is seen is reported as repeated.
    bool* target;
};

// Splits a command's arguments into option values and operands. Options may
// stand anywhere; "--" ends them, and a lone "-" is an operand.
std::optional<UsageError> SplitArguments(std::string_view command,
                                         std::span<const std::string_view> args,
                                         std::span<const ValueOption> options,
                                         std::vector<std::string>& operands,
                                         std::span<const FlagOption> flags = {})
{
    // Set by a "--" argument. From then on every argument, even one beginning with '-', is an
    // operand.
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // An argument that is the standard-input name, or does not begin with '-', is an operand.
        // An empty argument counts here too, since it does not begin with '-'.
        if (optionsEnded || arg == kStandardInputName || !arg.starts_with('-')) {
            operands.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // Switches are looked up before value options. If a name appeared in both tables, it would
        // be treated as a switch. Within a table, the last entry with a matching name wins.
        const FlagOption* flag = nullptr;
        for (const FlagOption& candidate : flags)
            if (candidate.name == arg)
                flag = &candidate;
        if (flag != nullptr) {
            // The switch already being true is how a second use of the same flag is caught, e.g.
            // "--smooth --smooth".
            if (*flag->target)
                return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "l'opzione %1 è ripetuta"), {arg}));
            *flag->target = true;
            // A switch consumes only its own argument; the next word is examined afresh.
            continue;
        }
        // Any argument that begins with '-' and matches neither table is reported as unknown for
        // this command, naming the command so the user sees which command rejected it.
        const ValueOption* option = nullptr;
        for (const ValueOption& candidate : options)
            if (candidate.name == arg)
                option = &candidate;
        if (option == nullptr)
            return Usage(
                Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "opzione sconosciuta '%1' per il comando %2"), {arg, command}));
        // An option given twice is an error rather than last-one-wins, e.g. "-o a -o b".
        if (option->target->has_value())
            return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "l'opzione %1 è ripetuta"), {arg}));
        // The value is always the next argument, whatever it looks like. So "-o -" stores the
        // standard-input name and "--delay --smooth" takes "--smooth" as the delay text; only
        // running out of arguments is caught here.
        if (i + 1 == args.size())
            return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "manca %1 dopo %2"), {Tr(option->value), arg}));
        *option->target = std::string(args[++i]);
    }
    // Nothing went wrong. The operands were appended to the caller's vector in their order on the
    // command line, and each value option holds its raw text.
    return std::nullopt;
}

// Accepts at most one key-colour file. With none, keyFile is left untouched, and the help text
// says standard input is read in that case.
ParsedArguments ParseGenerate(std::span<const std::string_view> args)
{
    GenerateCommand command;
    // The output path goes straight into command.output as text; no format check is made for
    // generate.
    const ValueOption options[] = {{"-o", &command.output}};
    const FlagOption flags[] = {{"--positions", &command.positions}};
    std::vector<std::string> operands;
    if (auto error = SplitArguments("generate", args, options, operands, flags))
        return *error;
    // Two operands are rejected even if one is the standard-input name.
    if (operands.size() > 1)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "generate legge un solo file di colori chiave")));
    if (!operands.empty())
        command.keyFile = operands.front();
    return command;
}

// The map files of keys and list: at least one, and standard input at most once.
std::optional<UsageError> CheckMapFiles(std::string_view command, const std::vector<std::string>& operands)
{
    // Shared by keys and list. Both need at least one map file and may name standard input once
    // among them, since it can be read only once.
    if (operands.empty())
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "%1 vuole il file *.map da leggere"), {command}));
    // Counting is by exact string match, so a path that merely ends in the standard-input name is
    // not counted.
    if (std::count(operands.begin(), operands.end(), kStandardInputName) > 1)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "lo standard input (\"-\") si legge una volta sola")));
    return std::nullopt;
}

ParsedArguments ParseKeys(std::span<const std::string_view> args)
{
    KeysCommand command;
    const ValueOption options[] = {{"--trace", &command.traceFile}};
    // Operands are appended straight into command.mapFiles, so no copy from a temporary vector is
    // needed.
    if (auto error = SplitArguments("keys", args, options, command.mapFiles))
        return *error;
    if (auto error = CheckMapFiles("keys", command.mapFiles))
        return *error;
    // The trace is a single file, so it can follow only one map. This check runs after
    // CheckMapFiles, so an empty file list is reported first.
    if (command.traceFile && command.mapFiles.size() > 1)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "--trace scrive il tracciato di un solo file *.map")));
    return command;
}

// Takes no options at all. Any argument beginning with '-' other than the standard-input name or
// "--" is therefore reported as unknown.
ParsedArguments ParseList(std::span<const std::string_view> args)
{
    ListCommand command;
    if (auto error = SplitArguments("list", args, {}, command.mapFiles))
        return *error;
    if (auto error = CheckMapFiles("list", command.mapFiles))
        return *error;
    return command;
}

// Reads one option's value into `target`, or says what was wrong with it.
template <typename Value, typename Reader>
std::optional<UsageError> ReadOption(const std::optional<std::string>& text, std::string_view name,
                                     std::string_view expected, Reader read, Value& target)
{
    // With the option absent, the target keeps whatever default the command struct gave it, and no
    // error is returned.
    if (!text)
        return std::nullopt;
    // `read` returns an optional-like result; an empty result means the text was rejected. The
    // message then quotes the text, the option name and the `expected` phrase describing valid
    // values.
    const auto value = read(*text);
    if (!value)
        return Usage(
            Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "valore non valido '%1' per %2 (%3)"), {*text, name, expected}));
    // The parsed value is cast to the target's type, so a reader returning a wider integer can
    // fill a narrower field. The range each reader enforces is what keeps the cast lossless.
    target = static_cast<Value>(*value);
    return std::nullopt;
}

// --cycle-gif FRAMES [--delay CS]: the animation starts at --offset's rotation.
std::optional<UsageError> ReadCycleGif(const std::optional<std::string>& frames, const std::optional<std::string>& delay,
                                       RenderCommand& command)
{
    // Without --cycle-gif, a lone --delay is an error, because the delay only has meaning between
    // animation frames.
    if (!frames) {
        if (delay)
            return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "--delay vale solo con --cycle-gif")));
        return std::nullopt;
    }
    // --smooth has already been stored by SplitArguments, so the conflict can be seen here. It is
    // refused because each GIF frame uses the map's entries as its palette.
    if (command.coloring.smooth)
        return Usage(Tr(QT_TRANSLATE_NOOP(
            "sfumatrix-map", "--smooth non vale con --cycle-gif: il GIF mostra i colori delle voci, senza sfumature")));
    animation::CycleGifOptions gif;
    // The first frame starts at the --offset rotation. This is why ParseRender must read --offset
    // into command.coloring before calling this function; otherwise the animation would start from
    // the default offset.
    gif.startOffset = command.coloring.offset;
    // The frame count is parsed with the animation module's own limits. The translated range in
    // the message is written separately and must be kept in step with those constants.
    if (auto error = ReadOption(frames, "--cycle-gif", Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "da 1 a 256")),
                                [](std::string_view t) {
                                    return fractal::ParseWhole(t, animation::kFewestCycleFrames, animation::kMostCycleFrames);
                                },
                                gif.frames))
        return error;
    // If --delay is absent, gif.delayCentiseconds keeps the default from CycleGifOptions.
    if (auto error = ReadOption(delay, "--delay",
                                Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "centesimi di secondo, da 1 a 6000")),
                                [](std::string_view t) {
                                    return fractal::ParseWhole(t, animation::kShortestFrameDelay, animation::kLongestFrameDelay);
                                },
                                gif.delayCentiseconds))
        return error;
    // command.cycleGif is set only once both numbers are valid, so a failed parse leaves the
    // command without an animation.
    command.cycleGif = gif;
    return std::nullopt;
}

// Reads the render options into raw texts first, converts them all, and only then checks the
// output and map file. For "render -o out.png" with no map, the missing-map message is therefore
// what the user sees.
ParsedArguments ParseRender(std::span<const std::string_view> args)
{
    using namespace fractal;
    RenderCommand command;
    // Raw texts, one per value option. They stay empty when the option is absent, which lets
    // ReadOption keep the defaults of RenderCommand.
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
    // Building the array runs every ReadOption, in the listed order, even after one has failed.
    // The loop below then returns the first error in this order, so "--size 0 --width x" reports
    // --size.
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
    // Giving --julia is what switches the fractal from the default kind to Julia. Its constant has
    // already been parsed into juliaConstant above.
    if (julia)
        request.fractal.kind = FractalKind::Julia;
    if (auto error = ReadCycleGif(cycleGif, delay, command))
        return *error;
    // Output is required for both the PNG and the GIF form. The check comes after every option has
    // been parsed, so an invalid option value is reported before a missing -o.
    if (!output)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "render vuole il file PNG da scrivere (-o USCITA.png)")));
    command.output = *output;
    // Exactly one map file is accepted. The message depends on whether there were none or too
    // many.
    if (operands.size() != 1)
        return Usage(Tr(operands.empty() ? QT_TRANSLATE_NOOP("sfumatrix-map", "render vuole il file *.map da leggere")
                                         : QT_TRANSLATE_NOOP("sfumatrix-map", "render legge un solo file *.map")));
    command.mapFile = operands.front();
    return command;
}

// Lists the name of every known format in table order, joined as a natural-language list, for the
// unknown --from message.
std::string AllFormatIds()
{
    std::vector<std::string> ids;
    for (const formats::FileFormat* format : formats::FileFormats())
        ids.emplace_back(format->name);
    return formats::ItalianList(ids);
}

// The format --from names; nullptr with no --from (the file's content and
// extension will tell).
std::optional<UsageError> InputFormat(const std::optional<std::string>& option, const formats::FileFormat*& format)
{
    // No --from leaves `format` as the caller set it. The caller then lets the file's content and
    // extension decide.
    if (!option)
        return std::nullopt;
    format = formats::FormatNamed(*option);
    // An unknown name is reported together with every known format, including read-only ones,
    // since any of them can be read.
    if (format == nullptr)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "formato sconosciuto '%1' per --from (%2)"),
                        {*option, CoreText(AllFormatIds())}));
    return std::nullopt;
}

// The format --to names, else the one the output's extension names, else
// (for a folder) `otherwise`; it must be one that writes.
std::optional<UsageError> OutputFormat(const std::optional<std::string>& option, const std::string& path,
                                       const formats::FileFormat* otherwise, const formats::FileFormat*& format)
{
    // --to overrides everything else. The named format must also be able to write, so a read-only
    // format is reported as unknown here, and the message lists only the writable formats.
    if (option) {
        format = formats::FormatNamed(*option);
        if (format == nullptr || !format->write)
            return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "formato sconosciuto '%1' per --to (%2)"),
                            {*option, CoreText(formats::WritableFormatsText())}));
        return std::nullopt;
    }
    // For a single file `otherwise` is nullptr and the extension decides. With convert --all it is
    // the map format, so the folder path's extension is never consulted.
    format = otherwise;
    // Standard output has no extension to go by. So "-o -" without --to, and without an
    // `otherwise`, leaves `format` null and falls to the error below, which asks for --to.
    if (path != kStandardInputName && format == nullptr)
        format = formats::FormatOfPath(path);
    // An extension can also name a read-only format. In that case the same message asks for --to.
    if (format == nullptr || !format->write)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map",
                                          "il formato di '%1' non si ricava dall'estensione (%2): indicalo con --to"),
                        {path, CoreText(formats::KnownExtensionsText())}));
    return std::nullopt;
}

// Checks operands, output and option conflicts before touching formats, then resolves the input
// format, the output format, --index and --height in that order. --height depends on the resolved
// output format.
ParsedArguments ParseConvert(std::span<const std::string_view> args)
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
    // Exactly one input is read, even with --all, which writes several outputs from that one
    // input.
    if (operands.size() != 1)
        return Usage(Tr(operands.empty() ? QT_TRANSLATE_NOOP("sfumatrix-map", "convert vuole il file da leggere")
                                         : QT_TRANSLATE_NOOP("sfumatrix-map", "convert legge un solo file")));
    if (!output)
        return Usage(Tr(
            command.all
                ? QT_TRANSLATE_NOOP("sfumatrix-map", "convert --all vuole la cartella in cui scrivere (-o CARTELLA/)")
                : QT_TRANSLATE_NOOP("sfumatrix-map", "convert vuole il file da scrivere (-o USCITA)")));
    // --index and --name both pick one gradient, so only one of them may be given.
    if (index && name)
        return Usage(Tr(
            QT_TRANSLATE_NOOP("sfumatrix-map", "--index e --name scelgono entrambi un gradiente: se ne usa uno solo")));
    if (command.all && (index || name))
        return Usage(
            Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "--all scrive tutti i gradienti: non vuole --index né --name")));
    // --all writes one file per gradient into a folder, so the standard-output name cannot stand
    // for that folder.
    if (command.all && *output == kStandardInputName)
        return Usage(
            Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "convert --all scrive in una cartella, non sullo standard output")));

    command.input = operands.front();
    command.output = *output;
    // --name is passed on as raw text. Whether a gradient of that name exists can only be known
    // once the file is read.
    command.name = name;
    if (auto error = InputFormat(from, command.from))
        return *error;
    // With --all and no --to, the default output format is the one named "map", matching the help
    // text.
    if (auto error = OutputFormat(to, command.output, command.all ? formats::FormatNamed("map") : nullptr,
                                  command.to))
        return *error;
    if (index) {
        // emplace() creates the index before its text is parsed, so ReadOption writes into the
        // engaged optional. On a parse error the whole command is discarded anyway.
        if (auto error = ReadOption(
                index, "--index", Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "un numero da 1 in su")),
                [](std::string_view t) { return fractal::ParseWhole(t, 1, 1'000'000'000); }, command.index.emplace()))
            return *error;
    }
    if (height) {
        // Checked only after OutputFormat has set command.to. The comparison is by the address
        // FormatNamed returns, and an --height for any non-PNG output is refused before its value
        // is even parsed.
        if (command.to != formats::FormatNamed("png"))
            return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "--height vale solo per le immagini PNG")));
        // The limit comes from formats::kMaxStripHeight and is written into the message with
        // std::to_string, so the text follows the constant.
        if (const auto error = ReadOption(
                height, "--height",
                Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "da 1 a %1"), {std::to_string(formats::kMaxStripHeight)}),
                [](std::string_view t) { return fractal::ParseWhole(t, 1, formats::kMaxStripHeight); }, command.height))
            return *error;
    }
    return command;
}

ParsedArguments ParseGradients(std::span<const std::string_view> args)
{
    GradientsCommand command;
    std::vector<std::string> operands;
    // Takes no options, only the one file whose gradients are listed.
    if (auto error = SplitArguments("gradients", args, {}, operands))
        return *error;
    if (operands.size() != 1)
        return Usage(Tr(operands.empty() ? QT_TRANSLATE_NOOP("sfumatrix-map", "gradients vuole il file da leggere")
                                         : QT_TRANSLATE_NOOP("sfumatrix-map", "gradients legge un solo file")));
    command.input = operands.front();
    return command;
}

// "0".."18446744073709551615", digits only.
std::optional<std::uint64_t> ParseSeed(std::string_view text)
{
    // Parses an unsigned 64-bit decimal with no sign and no surrounding text. For unsigned types
    // from_chars accepts no '-', so "-1" fails; "18446744073709551616" fails with
    // result_out_of_range; "12x" fails because `stop` lands on 'x'.
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The empty-text test is explicit, though from_chars on empty input also fails with
    // invalid_argument.
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// Takes no operands. Options first fill RandomPaletteOptions, and then each method-specific option
// is checked against the chosen method.
ParsedArguments ParseRandom(std::span<const std::string_view> args)
{
    RandomCommand command;
    design::RandomPaletteOptions& options = command.options;
    std::optional<std::string> method, scheme, keys, contour, seed;
    const ValueOption values[] = {{"--method", &method, QT_TRANSLATE_NOOP("sfumatrix-map", "il metodo")},
                                  {"--scheme", &scheme, QT_TRANSLATE_NOOP("sfumatrix-map", "lo schema")},
                                  {"--keys", &keys, QT_TRANSLATE_NOOP("sfumatrix-map", "il numero")},
                                  {"--contour", &contour, QT_TRANSLATE_NOOP("sfumatrix-map", "l'andamento")},
                                  {"--seed", &seed, QT_TRANSLATE_NOOP("sfumatrix-map", "il seme")},
                                  {"-o", &command.output}};
    const FlagOption flags[] = {{"--cyclic", &options.cyclic}};
    std::vector<std::string> operands;
    if (auto error = SplitArguments("random", args, values, operands, flags))
        return *error;
    // Any operand is refused, and the message quotes the first one.
    if (!operands.empty())
        return Usage(
            Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "random non legge file: '%1' è di troppo"), {operands.front()}));
    // As in render, every option is converted and the first error in this order wins, so a bad
    // --method is reported before a bad --keys.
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
    // options.method is the value --method set, or the default of RandomPaletteOptions when
    // --method is absent. The compatibility checks below therefore follow the effective method.
    const bool harmony = options.method == design::RandomMethod::Harmony;
    if (scheme && !harmony)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "--scheme vale solo con --method harmony")));
    if (contour && !harmony)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "--contour vale solo con --method harmony")));
    // Only cosine is excluded here, so --keys is accepted with harmony and walk.
    if (keys && options.method == design::RandomMethod::Cosine)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "--keys vale solo con --method harmony o walk")));
    // Tells later code whether options.seed came from the user. Without this flag a given seed of
    // 0 could not be told apart from an untouched default.
    command.seedGiven = seed.has_value();
    return command;
}

// Reads one map file and up to five decimal adjustments. Absent options leave the Adjustment
// defaults in place.
ParsedArguments ParseAdjust(std::span<const std::string_view> args)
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
    if (operands.size() != 1)
        return Usage(Tr(operands.empty() ? QT_TRANSLATE_NOOP("sfumatrix-map", "adjust vuole il file *.map da leggere")
                                         : QT_TRANSLATE_NOOP("sfumatrix-map", "adjust legge un solo file *.map")));
    command.mapFile = operands.front();
    // Returns a reader that parses a decimal and checks it against the given bounds. This lets
    // each option below state its range in one short call.
    const auto within = [](double first, double last) {
        return [=](std::string_view t) { return fractal::ParseDecimal(t, first, last); };
    };
    // Every adjustment is parsed, and the first failure in this order (hue, chroma, lightness,
    // contrast, gamma) is reported.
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

// Takes one map file, an optional output and an optional integer tolerance.
ParsedArguments ParseFit(std::span<const std::string_view> args)
{
    FitCommand command;
    std::optional<std::string> tolerance;
    const ValueOption options[]
        = {{"-o", &command.output}, {"--tolerance", &tolerance, QT_TRANSLATE_NOOP("sfumatrix-map", "la tolleranza")}};
    std::vector<std::string> operands;
    if (auto error = SplitArguments("fit", args, options, operands))
        return *error;
    if (operands.size() != 1)
        return Usage(Tr(operands.empty() ? QT_TRANSLATE_NOOP("sfumatrix-map", "fit vuole il file *.map da leggere")
                                         : QT_TRANSLATE_NOOP("sfumatrix-map", "fit legge un solo file *.map")));
    command.mapFile = operands.front();
    // The tolerance is parsed by hand. The text must be one to five ASCII digits, with no sign,
    // space or decimal point.
    if (tolerance) {
        // Allowing at most five digits means std::stoi sees at most 99999, which fits in an int.
        // So stoi cannot overflow and throw here.
        const bool digits = !tolerance->empty() && tolerance->size() <= 5
            && tolerance->find_first_not_of("0123456789") == std::string::npos;
        // Leading zeros are allowed: "00010" is accepted as 10. "40000" passes the digit check but
        // exceeds 32767; "123456" fails the length check before stoi runs.
        if (!digits || std::stoi(*tolerance) > 32767)
            return Usage(
                Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "--tolerance vuole un numero intero da 0 a 32767, non '%1'"),
                   {*tolerance}));
        // If --tolerance is absent, command.tolerance keeps its default; the help text says that
        // default is 0.
        command.tolerance = std::stoi(*tolerance);
    }
    return command;
}


// Far beyond any picture, near enough that lengths stay exact to the pixel.
constexpr double kFarthestCoordinate = 1e9;

// "X0,Y0,X1,Y1[,X2,Y2...]": two points or more, numbers with the decimal point
// within ±kFarthestCoordinate.
std::optional<std::vector<design::PathPoint>> ParseLine(std::string_view text)
{
    std::vector<double> numbers;
    // Splits on commas, one number per part. When no comma is left, find returns npos, which
    // std::min turns into the text's length, so the last part runs to the end.
    for (std::size_t start = 0;;) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view part = text.substr(start, comma - start);
        double value = 0;
        // Each part must be a complete decimal number. An empty part (as in "1,,2" or a trailing
        // comma) or trailing characters reject the whole line.
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The negated comparison also rejects NaN, whose comparisons are always false, and
        // infinity, which exceeds the bound.
        if (part.empty() || error != std::errc() || end != part.data() + part.size()
            || !(std::abs(value) <= kFarthestCoordinate))
            return std::nullopt;
        numbers.push_back(value);
        if (comma == text.size())
            break;
        start = comma + 1;
    }
    // Numbers come in X,Y pairs and a line needs two points. "0,0,10,5" gives the points (0,0) and
    // (10,5); "1,2,3" or "1,2" is rejected.
    if (numbers.size() < 4 || numbers.size() % 2 != 0)
        return std::nullopt;
    std::vector<design::PathPoint> points;
    for (std::size_t i = 0; i < numbers.size(); i += 2)
        points.push_back({numbers[i], numbers[i + 1]});
    return points;
}

// A seed: a whole number 0..18446744073709551615.
ParsedArguments ParseFromImage(std::span<const std::string_view> args)
{
    // Exactly one of two modes is chosen: --line samples along a polyline, and --dominant finds
    // dominant colours. Each mode has its own options, and both need one image file.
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
    // Equal presence means both or neither was given, so one test covers both mistakes.
    if (line.has_value() == dominant.has_value())
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "from-image vuole --line o --dominant, uno dei due")));
    // --seed and --proportional belong to --dominant. The --proportional switch has already been
    // set by SplitArguments, so it can be tested here.
    if (line && (seed || command.proportional))
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "--seed e --proportional valgono solo con --dominant")));
    if (dominant && radius)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "--radius vale solo con --line")));
    if (operands.size() != 1)
        return Usage(Tr(operands.empty() ? QT_TRANSLATE_NOOP("sfumatrix-map", "from-image vuole l'immagine da leggere")
                                         : QT_TRANSLATE_NOOP("sfumatrix-map", "from-image legge una sola immagine")));
    // The image must be a named file; the standard-input name is refused.
    if (operands.front() == kStandardInputName)
        return Usage(
            Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "from-image legge l'immagine da un file, non dallo standard input")));
    command.image = operands.front();
    // The seed is parsed into a temporary and copied into command.seed only when --seed was given.
    // An absent seed therefore stays distinguishable from a given 0.
    std::uint64_t seedValue = 0;
    // All four texts are converted before any error is returned. Options from the other mode are
    // absent by now, so their ReadOption does nothing.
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

// Collects one or more folders. An optional --sort key and two switches decide the order of the
// listing and whether key counts are computed.
ParsedArguments ParseIndex(std::span<const std::string_view> args)
{
    IndexCommand command;
    std::optional<std::string> sort;
    const ValueOption options[] = {{"--sort", &sort, QT_TRANSLATE_NOOP("sfumatrix-map", "l'ordine")}};
    const FlagOption flags[] = {{"--reverse", &command.reverse}, {"--keys", &command.keys}};
    // Folders are appended straight into command.folders.
    if (auto error = SplitArguments("index", args, options, command.folders, flags))
        return *error;
    if (command.folders.empty())
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "index vuole la cartella da leggere")));
    // Unlike keys and list, index refuses even a single standard-input name, because it reads
    // folders.
    if (std::count(command.folders.begin(), command.folders.end(), kStandardInputName) > 0)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "index legge cartelle, non lo standard input")));
    // A local default lets ReadOption fill a plain SortKey. command.sort is set only when --sort
    // was given, so no --sort still means output in reading order.
    library::SortKey key = library::SortKey::Name;
    if (auto error = ReadOption(
            sort, "--sort", Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "name, lightness, chroma, hue o keys")),
            [](const std::string& t) { return library::SortKeyNamed(t); }, key))
        return *error;
    if (sort)
        command.sort = key;
    // --reverse flips a chosen sort order, so without --sort there is nothing for it to reverse.
    if (command.reverse && !sort)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "--reverse vale solo con --sort")));
    // Sorting by keys needs the key counts, so --sort keys turns on --keys as well.
    if (command.sort == library::SortKey::Keys)
        command.keys = true;
    return command;
}

// Takes one file and an optional --from. With no --from, command.from stays as it was for
// content-and-extension detection.
ParsedArguments ParseAnalyze(std::span<const std::string_view> args)
{
    AnalyzeCommand command;
    std::optional<std::string> from;
    const ValueOption options[] = {{"--from", &from, QT_TRANSLATE_NOOP("sfumatrix-map", "il formato")}};
    std::vector<std::string> operands;
    if (auto error = SplitArguments("analyze", args, options, operands))
        return *error;
    if (operands.size() != 1)
        return Usage(Tr(operands.empty() ? QT_TRANSLATE_NOOP("sfumatrix-map", "analyze vuole il file da leggere")
                                         : QT_TRANSLATE_NOOP("sfumatrix-map", "analyze legge un solo file")));
    command.input = operands.front();
    if (auto error = InputFormat(from, command.from))
        return *error;
    return command;
}

// Maps the four --view names to simulations by exact, case-sensitive comparison. Any other text,
// such as "Grey", returns nullopt, and ReadOption then reports it as invalid.
std::optional<analysis::ColourVision> ColourVisionNamed(std::string_view name)
{
    using analysis::ColourVision;
    if (name == "grey")
        return ColourVision::Greyscale;
    if (name == "protan")
        return ColourVision::Protanopia;
    if (name == "deutan")
        return ColourVision::Deuteranopia;
    if (name == "tritan")
        return ColourVision::Tritanopia;
    return std::nullopt;
}

// Needs --view and -o before it looks at operands. Then it converts --from, --view and --severity
// together and stores the severity as a fraction.
ParsedArguments ParseSimulate(std::span<const std::string_view> args)
{
    SimulateCommand command;
    std::optional<std::string> from, view, severity, output;
    const ValueOption options[] = {{"--from", &from, QT_TRANSLATE_NOOP("sfumatrix-map", "il formato")},
                                   {"--view", &view, QT_TRANSLATE_NOOP("sfumatrix-map", "la visione")},
                                   {"--severity", &severity, QT_TRANSLATE_NOOP("sfumatrix-map", "la percentuale")},
                                   {"-o", &output}};
    std::vector<std::string> operands;
    if (auto error = SplitArguments("simulate", args, options, operands))
        return *error;
    // Missing --view is checked first, then missing -o, then the operand count. With nothing
    // given, the view message is the one shown.
    if (!view)
        return Usage(Tr(QT_TRANSLATE_NOOP(
            "sfumatrix-map", "simulate vuole la visione da simulare (--view grey, protan, deutan o tritan)")));
    if (!output)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "simulate vuole il file da scrivere (-o USCITA.map)")));
    if (operands.size() != 1)
        return Usage(Tr(operands.empty() ? QT_TRANSLATE_NOOP("sfumatrix-map", "simulate vuole il file da leggere")
                                         : QT_TRANSLATE_NOOP("sfumatrix-map", "simulate legge un solo file")));
    command.input = operands.front();
    command.output = *output;
    // The default severity is 100 per cent, i.e. 1.0 after the division below, used when
    // --severity is absent.
    double percent = 100;
    // InputFormat joins the same array, so an unknown --from and a bad --view are both evaluated,
    // and the one listed first is reported.
    const std::optional<UsageError> errors[] = {
        InputFormat(from, command.from),
        ReadOption(view, "--view", Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "grey, protan, deutan o tritan")),
                   ColourVisionNamed, command.view),
        ReadOption(severity, "--severity", Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "per cento da 0 a 100")),
                   [](std::string_view t) { return fractal::ParseDecimal(t, 0, 100); }, percent),
    };
    for (const auto& error : errors)
        if (error)
            return *error;
    // Severity has meaning only for the three colour-deficiency models, so it is refused with
    // greyscale.
    if (severity && command.view == analysis::ColourVision::Greyscale)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "--severity vale solo con --view protan, deutan o tritan")));
    // The percentage is stored as a fraction: --severity 50 becomes 0.5.
    command.severity = percent / 100.0;
    return command;
}

} // namespace

// The first argument must be the command name or --help/--version. The rest of the arguments go
// unchanged to that command's parser.
ParsedArguments ParseArguments(std::span<const std::string_view> args)
{
    // No arguments at all gets a message naming every command, which must be kept in step with the
    // dispatch below.
    if (args.empty())
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map",
                                          "manca il comando (generate, keys, list, fit, render, convert, gradients, "
                                          "random, adjust, from-image, index, analyze o simulate)")));
    const std::string_view name = args.front();
    const auto rest = args.subspan(1);
    // --help and --version stand alone; any further argument after them is a usage error.
    if (name == "--help" || name == "--version") {
        if (!rest.empty())
            return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "%1 non vuole altri argomenti"), {name}));
        if (name == "--help")
            return HelpCommand{};
        return VersionCommand{};
    }
    if (name == "generate")
        return ParseGenerate(rest);
    if (name == "keys")
        return ParseKeys(rest);
    if (name == "list")
        return ParseList(rest);
    if (name == "render")
        return ParseRender(rest);
    if (name == "convert")
        return ParseConvert(rest);
    if (name == "fit")
        return ParseFit(rest);
    if (name == "gradients")
        return ParseGradients(rest);
    if (name == "random")
        return ParseRandom(rest);
    if (name == "adjust")
        return ParseAdjust(rest);
    if (name == "from-image")
        return ParseFromImage(rest);
    if (name == "index")
        return ParseIndex(rest);
    if (name == "analyze")
        return ParseAnalyze(rest);
    if (name == "simulate")
        return ParseSimulate(rest);
    // A first word that matches nothing, including an option such as "-o", is reported as an
    // unknown command.
    return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "comando sconosciuto '%1'"), {name}));
}

namespace {

// One line per format of the table: its id, what it is, its extensions.
std::string FormatsHelp()
{
    // The heading is followed by one line per format, in the order FileFormats gives.
    std::string text = Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "Formati (FORMATO per --from e --to):\n"));
    for (const formats::FileFormat* row : formats::FileFormats()) {
        const formats::FileFormat& format = *row;
        // Each line is indented two spaces before the format name.
        std::string line = "  " + std::string(format.name);
        // Pads the indented name to at least 10 characters, keeping at least one space. "  map" (5
        // characters) gets 5 spaces, so descriptions line up; a name longer than 7 characters just
        // gets a single space.
        line.resize(std::max<std::size_t>(line.size() + 1, 10), ' ');
        line += CoreText(format.description);
        line += " (";
        for (std::size_t i = 0; i < format.extensions.size(); ++i)
            line += (i > 0 ? ", ." : ".") + std::string(format.extensions[i]);
        // Formats that cannot write end their line with the read-only note instead of a plain
        // closing parenthesis.
        line += format.write ? std::string(")") : Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "; solo lettura)"));
        text += line + '\n';
    }
    return text;
}

} // namespace

// Builds the whole help text from one translated block per command, then the --help/--version
// line, the notes on language, multiple map files and exit status, and finally the format table
// from FormatsHelp.
std::string HelpText()
{
    // One text per command, so that a new command is a new text.
    return Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "Uso:\n"))
           + Tr(QT_TRANSLATE_NOOP("sfumatrix-map",
                                  "  sfumatrix-map generate [-o USCITA] [FILECHIAVI]\n"
                                  "      Genera il file *.map di 256 righe (\" R G B\" e CR LF) dai colori chiave di\n"
                                  "      FILECHIAVI, uno per riga: i primi tre numeri della riga sono rosso, verde e\n"
                                  "      blu, da 0 a 255; le righe con meno di tre numeri vengono saltate. Servono da\n"
                                  "      2 a 256 colori chiave. Senza FILECHIAVI, o con \"-\", legge lo standard\n"
                                  "      input. Scrive il file USCITA, sostituendolo in un solo passo, oppure lo\n"
                                  "      standard output.\n"))
           + Tr(QT_TRANSLATE_NOOP("sfumatrix-map",
                                  "  sfumatrix-map generate --positions [-o USCITA] [FILECHIAVI]\n"
                                  "      Come sopra, ma il quarto numero di ogni riga (\"R G B VOCE\") è la voce\n"
                                  "      della mappa del colore chiave: 1 per il primo, 256 per l'ultimo, sempre\n"
                                  "      crescente; i componenti vanno da 0 a 32767, come in un file *.map.\n"))
           + Tr(QT_TRANSLATE_NOOP("sfumatrix-map",
                                  "  sfumatrix-map keys [--trace TRACCIA] FILEMAP...\n"
                                  "      Legge ogni FILEMAP come lo carica Sfumatrix e stampa i colori chiave\n"
                                  "      sintetizzati, uno per riga (\"R G B\"). Con --trace, ammesso con un solo\n"
                                  "      FILEMAP, scrive nel file TRACCIA il tracciato del caricamento nel formato\n"
                                  "      di FILE.TXT.\n"))
           + Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "  sfumatrix-map list FILEMAP...\n"
                                                   "      Stampa le 256 righe di ogni mappa come le elenca Sfumatrix\n"
                                                   "      (\"1.  0 0 0\" ... \"256.255 255 255\").\n"))
           + Tr(QT_TRANSLATE_NOOP(
               "sfumatrix-map", "  sfumatrix-map render [--size LxA] [--center X,Y] [--width W] [--iterations N]\n"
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
                                "      tavolozza la mappa ruotata; --smooth non vale, il GIF non sfuma.\n"))
           + Tr(QT_TRANSLATE_NOOP("sfumatrix-map",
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
                                  "      perché; --force la scrive lo stesso, come il formato la può tenere.\n"))
           + Tr(QT_TRANSLATE_NOOP("sfumatrix-map",
                                  "  sfumatrix-map convert --all [--from FORMATO] [--to FORMATO] [--force] FILE\n"
                                  "                        -o CARTELLA/\n"
                                  "      Scrive ogni gradiente di FILE in un file suo nella CARTELLA, che deve\n"
                                  "      esistere, nel formato di --to (map se non indicato). Il file prende il\n"
                                  "      nome del gradiente: '/', '\\' e i caratteri di controllo diventano '_', i\n"
                                  "      punti e gli spazi iniziali cadono, un nome che resta vuoto diventa\n"
                                  "      \"gradiente N\". Nessun file viene sostituito: se il nome è già preso si\n"
                                  "      aggiunge \" (2)\", \" (3)\"... prima dell'estensione.\n"))
           + Tr(QT_TRANSLATE_NOOP("sfumatrix-map",
                                  "  sfumatrix-map gradients FILE\n"
                                  "      Stampa i gradienti di FILE, uno per riga, come \"N<TAB>NOME\", numerati\n"
                                  "      da 1 nell'ordine del file.\n"))
           + Tr(QT_TRANSLATE_NOOP(
               "sfumatrix-map", "  sfumatrix-map fit [--tolerance T] [-o FILECHIAVI] FILEMAP\n"
                                "      Trova il minor numero di colori chiave posizionati che riproducono FILEMAP\n"
                                "      con uno scarto di al massimo T per canale (0, il valore predefinito: la\n"
                                "      stessa mappa) e li stampa, uno per riga, come \"R G B VOCE\" in ordine.\n"
                                "      \"sfumatrix-map fit M.map | sfumatrix-map generate --positions\" ridà M.map.\n"))
           + Tr(QT_TRANSLATE_NOOP("sfumatrix-map",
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
                                  "      punti. Con --cyclic la voce 256 si ricongiunge alla voce 1.\n"))
           + Tr(QT_TRANSLATE_NOOP("sfumatrix-map",
                                  "  sfumatrix-map adjust [--hue GRADI] [--chroma P] [--lightness D] [--contrast P]\n"
                                  "                       [--gamma G] [-o USCITA] FILEMAP\n"
                                  "      Regola i colori di tutta la mappa in OKLCH: gamma G (da 0.1 a 10), poi\n"
                                  "      luminosità più D (da -100 a 100), contrasto P per cento (da 0 a 400),\n"
                                  "      saturazione P per cento (da 0 a 400) e tinta ruotata di GRADI (da -180 a\n"
                                  "      180). Senza opzioni la mappa resta com'è.\n"))
           + Tr(QT_TRANSLATE_NOOP("sfumatrix-map",
                                  "  sfumatrix-map from-image --line X0,Y0,X1,Y1[,X2,Y2...] [--radius R]\n"
                                  "                           [-o USCITA] IMMAGINE\n"))
           + Tr(QT_TRANSLATE_NOOP("sfumatrix-map",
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
                                  "      uno e lo si scrive sullo standard error come \"seme: S\".\n"))
           + Tr(QT_TRANSLATE_NOOP(
               "sfumatrix-map", "  sfumatrix-map index [--sort name|lightness|chroma|hue|keys] [--reverse]\n"
                                "                      [--keys] CARTELLA...\n"
                                "      Legge i file di tavolozze di ogni CARTELLA e delle sue sottocartelle (in\n"
                                "      ordine di nome; i nomi che cominciano con \".\" si saltano) e stampa una\n"
                                "      riga per gradiente: \"FILE<TAB>N<TAB>NOME<TAB>L<TAB>C<TAB>TINTA<TAB>CHIAVI\".\n"
                                "      È un file di tavolozze un file con l'estensione di un formato noto o con\n"
                                "      il contenuto di uno; gli altri (testi, fotografie) non si elencano. L e C\n"
                                "      sono la media di luminosità e croma OKLab delle 256 voci, TINTA l'angolo\n"
                                "      in gradi della media di a e b pesata con la croma, \"-\" per una mappa\n"
                                "      grigia; tutti con 4 decimali. CHIAVI è il numero di colori chiave\n"
                                "      posizionati che ridanno la mappa entro 2 per canale, calcolato solo con\n"
                                "      --keys o --sort keys (più lento), altrimenti \"-\". Senza --sort le righe\n"
                                "      escono nell'ordine della lettura; con --sort in ordine di nome,\n"
                                "      luminosità, croma, tinta (le grigie in fondo) o chiavi, a parità in ordine\n"
                                "      di nome; --reverse capovolge l'ordine. Un file che non si legge è\n"
                                "      segnalato sullo standard error con il motivo e non ferma gli altri.\n"))
           + Tr(QT_TRANSLATE_NOOP(
               "sfumatrix-map", "  sfumatrix-map analyze [--from FORMATO] FILE\n"
                                "      Misura la mappa di FILE (un file che convert legge; di più gradienti il\n"
                                "      primo) come la vede l'occhio. Stampa la riga \"voce L C tinta DE00\", poi\n"
                                "      una riga per voce, \"VOCE L C TINTA DE\": luminosità, croma e tinta OKLab\n"
                                "      (la tinta in gradi, 0 per un grigio) e la differenza CIEDE2000 dalla voce\n"
                                "      seguente (per la 256, dalla voce 1, perché i frattali ripetono la mappa),\n"
                                "      tutte con 4 decimali; infine il riepilogo, \"riepilogo: salto massimo D\n"
                                "      dalla voce V alla W; dalla 256 alla 1: D; salti oltre 5: N; luminosità\n"
                                "      ...\", con la luminosità crescente, decrescente, costante o non monotona.\n"))
           + Tr(QT_TRANSLATE_NOOP(
               "sfumatrix-map", "  sfumatrix-map simulate --view grey|protan|deutan|tritan [--severity P]\n"
                                "                         [--from FORMATO] FILE -o USCITA.map\n"
                                "      Scrive in USCITA.map la mappa di FILE come la vede chi ha una visione dei\n"
                                "      colori diversa: grey in scala di grigi (il grigio della stessa luminosità\n"
                                "      OKLab), protan, deutan e tritan con il modello di Machado, Oliveira e\n"
                                "      Fernandes (2009) alla gravità P per cento (da 0 a 100, 100 se non\n"
                                "      indicato: la visione dicromatica). USCITA \"-\" scrive sullo standard\n"
                                "      output.\n"))
           + "  sfumatrix-map --help | --version\n" + "\n"
           + Tr(QT_TRANSLATE_NOOP("sfumatrix-map",
                                  "--lang it o --lang en, prima o dopo il comando, sceglie la lingua dei messaggi;\n"
                                  "senza, l'inglese se lo chiedono LANGUAGE, LC_ALL, LC_MESSAGES o LANG, altrimenti\n"
                                  "l'italiano.\n"))
           + Tr(QT_TRANSLATE_NOOP("sfumatrix-map",
                                  "FILEMAP \"-\" legge lo standard input. Con più FILEMAP, il risultato di ciascuno\n"
                                  "è preceduto da \"==> FILEMAP <==\" e separato dal precedente da una riga vuota;\n"
                                  "un file non valido o non leggibile non ferma gli altri.\n"
                                  "Stato di uscita: 0 riuscito, 1 file non valido o non leggibile (anche uno solo),\n"
                                  "2 errore d'uso.\n"))
           + "\n" + FormatsHelp();
}

} // namespace sfumatrix::cli
