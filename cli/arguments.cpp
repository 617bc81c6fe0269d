#include "arguments.h"

#include <vector>

namespace sfumatrix::cli {

namespace {

UsageError Usage(std::string problem)
{
    return UsageError{std::move(problem) + "; 'sfumatrix-map --help' mostra l'uso."};
}

// The options of the command that take a value, and where each one goes.
struct ValueOption {
    std::string_view name;
    std::optional<std::string>* target;
};

// Splits a command's arguments into option values and operands. Options may
// stand anywhere; "--" ends them, and a lone "-" is an operand.
std::optional<UsageError> SplitArguments(std::string_view command,
                                         std::span<const std::string_view> args,
                                         std::span<const ValueOption> options,
                                         std::vector<std::string>& operands)
{
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (optionsEnded || arg == kStandardInputName || !arg.starts_with('-')) {
            operands.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const ValueOption* option = nullptr;
        for (const ValueOption& candidate : options)
            if (candidate.name == arg)
                option = &candidate;
        if (option == nullptr)
            return Usage("opzione sconosciuta '" + std::string(arg) + "' per il comando "
                         + std::string(command));
        if (option->target->has_value())
            return Usage("l'opzione " + std::string(arg) + " è ripetuta");
        if (i + 1 == args.size())
            return Usage("manca il nome del file dopo " + std::string(arg));
        *option->target = std::string(args[++i]);
    }
    return std::nullopt;
}

ParsedArguments ParseGenerate(std::span<const std::string_view> args)
{
    GenerateCommand command;
    const ValueOption options[] = {{"-o", &command.output}};
    std::vector<std::string> operands;
    if (auto error = SplitArguments("generate", args, options, operands))
        return *error;
    if (operands.size() > 1)
        return Usage("generate legge un solo file di colori chiave");
    if (!operands.empty())
        command.keyFile = operands.front();
    return command;
}

ParsedArguments ParseKeys(std::span<const std::string_view> args)
{
    KeysCommand command;
    const ValueOption options[] = {{"--trace", &command.traceFile}};
    std::vector<std::string> operands;
    if (auto error = SplitArguments("keys", args, options, operands))
        return *error;
    if (operands.size() != 1)
        return Usage(operands.empty() ? "keys vuole il file *.map da leggere"
                                      : "keys legge un solo file *.map");
    command.mapFile = operands.front();
    return command;
}

ParsedArguments ParseList(std::span<const std::string_view> args)
{
    ListCommand command;
    std::vector<std::string> operands;
    if (auto error = SplitArguments("list", args, {}, operands))
        return *error;
    if (operands.size() != 1)
        return Usage(operands.empty() ? "list vuole il file *.map da leggere"
                                      : "list legge un solo file *.map");
    command.mapFile = operands.front();
    return command;
}

} // namespace

ParsedArguments ParseArguments(std::span<const std::string_view> args)
{
    if (args.empty())
        return Usage("manca il comando (generate, keys o list)");
    const std::string_view name = args.front();
    const auto rest = args.subspan(1);
    if (name == "--help" || name == "--version") {
        if (!rest.empty())
            return Usage(std::string(name) + " non vuole altri argomenti");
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
    return Usage("comando sconosciuto '" + std::string(name) + "'");
}

std::string HelpText()
{
    return "Uso:\n"
           "  sfumatrix-map generate [-o USCITA] [FILECHIAVI]\n"
           "      Genera il file *.map di 256 righe (\" R G B\" e CR LF) dai colori chiave di\n"
           "      FILECHIAVI, uno per riga: i primi tre numeri della riga sono rosso, verde e\n"
           "      blu, da 0 a 255; le righe con meno di tre numeri vengono saltate. Servono da\n"
           "      2 a 256 colori chiave. Senza FILECHIAVI, o con \"-\", legge lo standard\n"
           "      input. Scrive il file USCITA, sostituendolo in un solo passo, oppure lo\n"
           "      standard output.\n"
           "  sfumatrix-map keys [--trace TRACCIA] FILEMAP\n"
           "      Legge FILEMAP come lo carica Sfumatrix e stampa i colori chiave\n"
           "      sintetizzati, uno per riga (\"R G B\"). Con --trace scrive nel file TRACCIA\n"
           "      il tracciato del caricamento nel formato di FILE.TXT.\n"
           "  sfumatrix-map list FILEMAP\n"
           "      Stampa le 256 righe della mappa come le elenca Sfumatrix\n"
           "      (\"1.  0 0 0\" ... \"256.255 255 255\").\n"
           "  sfumatrix-map --help | --version\n"
           "\n"
           "FILEMAP \"-\" legge lo standard input.\n"
           "Stato di uscita: 0 riuscito, 1 file non valido o non leggibile, 2 errore d'uso.\n";
}

} // namespace sfumatrix::cli
