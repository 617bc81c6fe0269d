// generate: a .map file from a list of key colours, evenly spaced or each at its own entry.
#include "commands.h"

#include "command_io.h"
#include "command_options.h"
#include "diagnostics.h"
#include "file_io.h"
#include "tool_text.h"

#include "format_registry.h"
#include "key_list_reader.h"
#include "map_file_format.h"
#include "map_generation.h"
#include "positioned_key_list.h"

#include <optional>
#include <string>
#include <vector>

namespace sfumatrix::cli {

namespace {

// Settings of one generate run, filled by ParseGenerate.
struct GenerateCommand {
    // Starts as kStandardInputName, so with no operand the key colours come from standard input.
    std::string keyFile{kStandardInputName};
    std::optional<std::string> output; // standard output when absent
    bool positions = false;            // "R G B P" lines: each key at its entry
};

constexpr const char* kHelp[] = {
    QT_TRANSLATE_NOOP("sfumatrix-map",
                      "  sfumatrix-map generate [-o USCITA] [FILECHIAVI]\n"
                      "      Genera il file *.map di 256 righe (\" R G B\" e CR LF) dai colori chiave di\n"
                      "      FILECHIAVI, uno per riga: i primi tre numeri della riga sono rosso, verde e\n"
                      "      blu, da 0 a 255; le righe con meno di tre numeri vengono saltate. Servono da\n"
                      "      2 a 256 colori chiave. Senza FILECHIAVI, o con \"-\", legge lo standard\n"
                      "      input. Scrive il file USCITA, sostituendolo in un solo passo, oppure lo\n"
                      "      standard output.\n"),
    QT_TRANSLATE_NOOP("sfumatrix-map",
                      "  sfumatrix-map generate --positions [-o USCITA] [FILECHIAVI]\n"
                      "      Come sopra, ma il quarto numero di ogni riga (\"R G B VOCE\") è la voce\n"
                      "      della mappa del colore chiave: 1 per il primo, 256 per l'ultimo, sempre\n"
                      "      crescente; i componenti vanno da 0 a 32767, come in un file *.map. La riga\n"
                      "      può continuare con l'interpolazione del segmento che la chiave apre\n"
                      "      (\"R G B VOCE SPAZIO FUSIONE PUNTOMEDIO\"): SPAZIO è rgb, oklab, hsv-ccw o\n"
                      "      hsv-cw, FUSIONE linear, curved, sine, sphere-increasing, sphere-decreasing o\n"
                      "      step, PUNTOMEDIO tra 0 e 1 esclusi (0.5 se manca). Se l'estensione di\n"
                      "      USCITA è di un formato che si scrive, la mappa è scritta in quel formato.\n"),
};

// At most one operand, the key file. -o and --positions are optional.
Parsed<GenerateCommand> ParseGenerate(Arguments args)
{
    GenerateCommand command;
    const ValueOption options[] = {{"-o", &command.output}};
    const FlagOption flags[] = {{"--positions", &command.positions}};
    std::vector<std::string> operands;
    if (auto error = SplitArguments("generate", args, options, operands, flags))
        return *error;
    if (operands.size() > 1)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "generate legge un solo file di colori chiave")));
    if (!operands.empty())
        command.keyFile = operands.front();
    return command;
}

// A positioned key list: small by nature, so read whole, within a bound.
int GeneratePositioned(const GenerateCommand& command)
{
    const std::string& path = command.keyFile;
    std::string text;
    bool tooLarge = false;
    // Chunks are appended only while the total stays within kMaxPositionedKeyListBytes. The first
    // chunk that would pass it sets tooLarge and returns false, which stops the read.
    if (auto error = ReadInChunks(path, [&](std::string_view chunk) {
            tooLarge = text.size() + chunk.size() > kMaxPositionedKeyListBytes;
            if (!tooLarge)
                text += chunk;
            return !tooLarge;
        })) {
        ReportError(path, 0, error->message);
        return kExitBadInput;
    }
    if (tooLarge)
        text.assign(kMaxPositionedKeyListBytes + 1, ' '); // refused as too large below
    // A line that is skipped only warns with its line number. A failure carries a line number and
    // reason and stops the run.
    const PositionedKeyListResult keys = ReadPositionedKeyList(
        text, [&](std::int64_t lineNumber) { ReportWarning(path, lineNumber, kSkippedKeyLineWarning); });
    if (keys.failure) {
        ReportError(path, keys.failure->lineNumber, keys.failure->reason);
        return kExitBadInput;
    }
    const MapTableType map = GeneratePositionedMap(keys.keys).map;
    // The output's extension picks the format; the .map, and any other name, as always.
    const formats::FileFormat* format
        = command.output && *command.output != kStandardInputName ? formats::FormatOfPath(*command.output) : nullptr;
    // A format that is unknown, has no writer, or is the map format itself falls back to the plain
    // map text.
    if (format == nullptr || !format->write || format == formats::FormatNamed("map"))
        return Deliver(command.output, MapFileText(map));
    // A format that cannot hold this map is refused with its reason before anything is written.
    if (format->cannotHold) {
        if (const std::optional<std::string> reason = format->cannotHold(map)) {
            ReportError(*command.output, 0, CoreText(*reason));
            return kExitBadInput;
        }
    }
    // Segment kinds the format cannot keep only produce a warning, and the file is still written.
    if (const std::optional<std::string> lost = formats::KindsNotHeld(*format, keys.keys))
        ReportWarning(*command.output, 0, CoreText(*lost));
    // The name handed to the format is the file name without its folder and last extension.
    // "out/warm.ggr" gives "warm"; with no slash, npos + 1 wraps to 0 and the whole path is kept.
    // An empty result, as for ".ggr", becomes "Sfumatrix".
    std::string name = command.output->substr(command.output->find_last_of('/') + 1);
    name.resize(name.find_last_of('.'));
    const std::string bytes = formats::WrittenBytes(*format, map, keys.keys, name.empty() ? "Sfumatrix" : name);
    // Output holding any NUL byte is delivered as binary, and anything else as text.
    return Deliver(command.output, bytes,
                   bytes.find('\0') == std::string::npos ? OutputContent::Text : OutputContent::Binary);
}

// Evenly spaced keys are streamed: each chunk goes to KeyListReader::feed, whose return value can
// stop the read early. finish then gives the keys or the failure.
int RunGenerate(const GenerateCommand& command)
{
    if (command.positions)
        return GeneratePositioned(command);
    const std::string& path = command.keyFile;
    KeyListReader reader(
        [&](std::int64_t lineNumber) { ReportWarning(path, lineNumber, kSkippedKeyLineWarning); });
    if (auto error = ReadInChunks(path, [&](std::string_view chunk) { return reader.feed(chunk); })) {
        ReportError(path, 0, error->message);
        return kExitBadInput;
    }
    const KeyListResult keys = reader.finish();
    if (keys.failure) {
        ReportError(path, keys.failure->lineNumber, keys.failure->reason());
        return kExitBadInput;
    }
    return Deliver(command.output, MapFileText(GenerateMap(keys.keyColors()).map));
}

} // namespace

const CommandRow kGenerateCommand{"generate", kHelp, Bind<ParseGenerate, RunGenerate>};

} // namespace sfumatrix::cli
