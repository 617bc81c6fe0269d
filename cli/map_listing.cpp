// keys and list: each map file read as the window loads it, and what it gives printed in turn.
#include "commands.h"

#include "command_io.h"
#include "command_options.h"
#include "diagnostics.h"

#include "key_synthesis.h"
#include "listing_text.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sfumatrix::cli {

namespace {

// What one map file gives on standard output; nullopt when it failed (already
// reported).
using MapFileResult = std::function<std::optional<std::string>(const std::string& path)>;

// Prints the result of each map file in turn. With several files each result
// is headed by the file's name, as head(1) heads them: "==> NAME <==", and a
// blank line before every header but the first. A file that fails does not
// stop the others; the status is 1 if any failed.
int ForEachMapFile(const std::vector<std::string>& paths, const MapFileResult& resultOf)
{
    int status = kExitSuccess;
    bool first = true;
    for (const std::string& path : paths) {
        std::optional<std::string> text = resultOf(path);
        if (!text) {
            status = kExitBadInput;
            continue;
        }
        std::string out;
        if (paths.size() > 1) {
            out = first ? "==> " : "\n==> ";
            out += DisplayName(path) + " <==\n";
            first = false;
        }
        out += *text;
        // Standard output that cannot be written takes every later result with it.
        if (Deliver(std::nullopt, out) != kExitSuccess)
            return kExitBadInput;
    }
    return status;
}

// The map files of keys and list: at least one, and standard input at most once.
std::optional<UsageError> CheckMapFiles(std::string_view command, const std::vector<std::string>& operands)
{
    if (operands.empty())
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "%1 vuole il file *.map da leggere"), {command}));
    if (std::count(operands.begin(), operands.end(), kStandardInputName) > 1)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "lo standard input (\"-\") si legge una volta sola")));
    return std::nullopt;
}

// keys and list read one or more map files, in the order given.
struct KeysCommand {
    std::vector<std::string> mapFiles;
    std::optional<std::string> traceFile; // only with a single map file
};

constexpr const char* kKeysHelp[] = {
    QT_TRANSLATE_NOOP("sfumatrix-map",
                      "  sfumatrix-map keys [--trace TRACCIA] FILEMAP...\n"
                      "      Legge ogni FILEMAP come lo carica Sfumatrix e stampa i colori chiave\n"
                      "      sintetizzati, uno per riga (\"R G B\"). Con --trace, ammesso con un solo\n"
                      "      FILEMAP, scrive nel file TRACCIA il tracciato del caricamento nel formato\n"
                      "      di FILE.TXT.\n"),
};

Parsed<KeysCommand> ParseKeys(Arguments args)
{
    KeysCommand command;
    const ValueOption options[] = {{"--trace", &command.traceFile}};
    if (auto error = SplitArguments("keys", args, options, command.mapFiles))
        return *error;
    if (auto error = CheckMapFiles("keys", command.mapFiles))
        return *error;
    if (command.traceFile && command.mapFiles.size() > 1)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "--trace scrive il tracciato di un solo file *.map")));
    return command;
}

int RunKeys(const KeysCommand& command)
{
    return ForEachMapFile(command.mapFiles, [&](const std::string& path) -> std::optional<std::string> {
        const std::optional<MapTableType> map = LoadMap(path);
        if (!map)
            return std::nullopt;
        const SynthesisResult synthesis = SynthesizeKeyColors(*map);
        if (command.traceFile && Deliver(command.traceFile, TraceFileText(synthesis)) != kExitSuccess)
            return std::nullopt;
        std::string text;
        for (int k = 0; k < synthesis.keyCount; ++k) {
            const MapEntry& key = synthesis.keys[static_cast<std::size_t>(k)];
            text += std::to_string(key.R) + ' ' + std::to_string(key.G) + ' ' + std::to_string(key.B) + '\n';
        }
        return text;
    });
}

struct ListCommand {
    std::vector<std::string> mapFiles;
};

constexpr const char* kListHelp[] = {
    QT_TRANSLATE_NOOP("sfumatrix-map",
                      "  sfumatrix-map list FILEMAP...\n"
                      "      Stampa le 256 righe di ogni mappa come le elenca Sfumatrix\n"
                      "      (\"1.  0 0 0\" ... \"256.255 255 255\").\n"),
};

Parsed<ListCommand> ParseList(Arguments args)
{
    ListCommand command;
    if (auto error = SplitArguments("list", args, {}, command.mapFiles))
        return *error;
    if (auto error = CheckMapFiles("list", command.mapFiles))
        return *error;
    return command;
}

int RunList(const ListCommand& command)
{
    return ForEachMapFile(command.mapFiles, [](const std::string& path) -> std::optional<std::string> {
        const std::optional<MapTableType> map = LoadMap(path);
        if (!map)
            return std::nullopt;
        std::string text;
        for (int entry = 1; entry <= kMapEntries; ++entry)
            text += MapListingLine(entry, map->at(entry)) + '\n';
        return text;
    });
}

} // namespace

const CommandRow kKeysCommand{"keys", kKeysHelp, Bind<ParseKeys, RunKeys>};
const CommandRow kListCommand{"list", kListHelp, Bind<ParseList, RunList>};

} // namespace sfumatrix::cli
