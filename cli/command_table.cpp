// The table of sfumatrix-map's commands, and the usage, --help and dispatch made by walking it.
#include "commands.h"

#include "command_options.h"
#include "diagnostics.h"
#include "file_io.h"
#include "tool_text.h"

#include "format_registry.h"

#include <algorithm>

namespace sfumatrix::cli {

namespace {

// In the order --help shows them.
constexpr const CommandRow* kCommands[] = {
    &kGenerateCommand, &kKeysCommand, &kListCommand, &kRenderCommand, &kConvertCommand,
    &kGradientsCommand, &kFitCommand, &kRandomCommand, &kAdjustCommand, &kFromImageCommand,
    &kIndexCommand, &kAnalyzeCommand, &kSimulateCommand, &kEqualizeCommand,
};

// Prints to standard output. A failed write is reported with no file name and gives status 1.
int Print(std::string_view text)
{
    if (auto error = WriteStandardOutput(text)) {
        ReportProblem(error->message);
        return kExitBadInput;
    }
    return kExitSuccess;
}

// The tool's own options, which stand where a command would and take no arguments.
struct ToolOption {
    // Matched exactly against the first argument.
    std::string_view name;
    // Takes no arguments and returns the exit status.
    int (*run)();
};

// Tried before the command rows, so these names are never looked up as commands.
constexpr ToolOption kToolOptions[] = {
    {"--help", [] { return Print(HelpText()); }},
    {"--version", [] { return Print("sfumatrix-map " SFUMATRIX_VERSION "\n"); }},
};

// One line per format of the table: its id, what it is, its extensions.
std::string FormatsHelp()
{
    std::string text = Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "Formati (FORMATO per --from e --to):\n"));
    for (const formats::FileFormat* row : formats::FileFormats()) {
        const formats::FileFormat& format = *row;
        std::string line = "  " + std::string(format.name);
        // Pads the id to column 10 with at least one space. For example, "  map" (5 characters)
        // becomes 10, while an 11-character "  " plus id gets just one space.
        line.resize(std::max<std::size_t>(line.size() + 1, 10), ' ');
        line += CoreText(format.description);
        line += " (";
        // Extensions are joined as ".a, .b", in the order the format lists them.
        for (std::size_t i = 0; i < format.extensions.size(); ++i)
            line += (i > 0 ? ", ." : ".") + std::string(format.extensions[i]);
        // A format with no writer is marked read-only inside the same parentheses.
        line += format.write ? std::string(")") : Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "; solo lettura)"));
        text += line + '\n';
    }
    return text;
}

} // namespace

// Returns the rows in the order --help shows them.
std::span<const CommandRow* const> CommandTable() { return kCommands; }

Invocation ParseCommandLine(Arguments args)
{
    // The list is one sentence for translation, in an order of its own; the
    // command table test checks that it names every row.
    if (args.empty())
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map",
                                          "manca il comando (generate, keys, list, fit, render, convert, gradients, "
                                          "random, adjust, from-image, index, analyze, simulate o equalize)")));
    const std::string_view name = args.front();
    const auto rest = args.subspan(1);
    for (const ToolOption& option : kToolOptions) {
        if (option.name != name)
            continue;
        // For example, "--help foo" is a usage error, not help.
        if (!rest.empty())
            return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "%1 non vuole altri argomenti"), {name}));
        // The plain function pointer becomes the run half of the Invocation.
        return std::function<int()>(option.run);
    }
    // The first row whose name matches parses the remaining arguments. If no row matches, the name
    // is an unknown command.
    for (const CommandRow* row : kCommands)
        if (row->name == name)
            return row->parse(rest);
    return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "comando sconosciuto '%1'"), {name}));
}

std::string HelpText()
{
    std::string text = Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "Uso:\n"));
    // Each row's help texts are translated one by one and appended in table order.
    for (const CommandRow* row : kCommands)
        for (const char* part : row->help)
            text += Tr(part);
    return text + "  sfumatrix-map --help | --version\n" + "\n"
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
