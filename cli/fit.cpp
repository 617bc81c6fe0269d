// fit: the fewest positioned key colours that give a map back, within a tolerance.
#include "commands.h"

#include "command_io.h"
#include "command_options.h"

#include "positioned_key_list.h"
#include "positioned_keys.h"

#include <optional>
#include <string>
#include <vector>

namespace sfumatrix::cli {

namespace {

// Settings of one fit run. ParseFit fills them and RunFit reads them.
struct FitCommand {
    std::string mapFile;
    // The largest difference allowed per channel between the fitted map and the loaded one.
    // ParseFit keeps it within 0..32767.
    int tolerance = 0;
    std::optional<std::string> output; // standard output when absent
    bool kinds = false;                // segments may also be OKLab or HSV
};

constexpr const char* kHelp[] = {
    QT_TRANSLATE_NOOP("sfumatrix-map",
                      "  sfumatrix-map fit [--tolerance T] [--kinds] [-o FILECHIAVI] FILEMAP\n"
                      "      Trova il minor numero di colori chiave posizionati che riproducono FILEMAP\n"
                      "      con uno scarto di al massimo T per canale (0, il valore predefinito: la\n"
                      "      stessa mappa) e li stampa, uno per riga, come \"R G B VOCE\" in ordine.\n"
                      "      \"sfumatrix-map fit M.map | sfumatrix-map generate --positions\" ridà M.map.\n"
                      "      Con --kinds un segmento può essere anche oklab, hsv-ccw o hsv-cw (linear,\n"
                      "      punto medio 0.5) dove serve a usare meno chiavi: \"R G B VOCE SPAZIO\n"
                      "      FUSIONE PUNTOMEDIO\".\n"),
};

// Needs exactly one operand, the map file, besides the optional -o, --tolerance and --kinds.
Parsed<FitCommand> ParseFit(Arguments args)
{
    FitCommand command;
    std::optional<std::string> tolerance;
    const ValueOption options[]
        = {{"-o", &command.output}, {"--tolerance", &tolerance, QT_TRANSLATE_NOOP("sfumatrix-map", "la tolleranza")}};
    std::vector<std::string> operands;
    const FlagOption flags[] = {{"--kinds", &command.kinds}};
    if (auto error = SplitArguments("fit", args, options, operands, flags))
        return *error;
    if (operands.size() != 1)
        return Usage(Tr(operands.empty() ? QT_TRANSLATE_NOOP("sfumatrix-map", "fit vuole il file *.map da leggere")
                                         : QT_TRANSLATE_NOOP("sfumatrix-map", "fit legge un solo file *.map")));
    command.mapFile = operands.front();
    if (tolerance) {
        // Checked by hand before std::stoi. Only 1 to 5 decimal digits pass, so stoi cannot throw
        // or overflow, and no sign or space gets through. For example, "40000" passes the digit
        // test but is over 32767 and is refused, while "-1" fails the digit test.
        const bool digits = !tolerance->empty() && tolerance->size() <= 5
            && tolerance->find_first_not_of("0123456789") == std::string::npos;
        if (!digits || std::stoi(*tolerance) > 32767)
            return Usage(
                Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "--tolerance vuole un numero intero da 0 a 32767, non '%1'"),
                   {*tolerance}));
        command.tolerance = std::stoi(*tolerance);
    }
    return command;
}

int RunFit(const FitCommand& command)
{
    const std::optional<MapTableType> map = LoadMap(command.mapFile);
    if (!map)
        return kExitBadInput;
    // With --kinds the table is passed as a span over its kMapEntries entries, and true lets
    // FitKeyColors use other segment kinds. Without it, the overload taking the whole table is
    // used.
    if (command.kinds)
        return Deliver(command.output,
                       PositionedKeyListText(FitKeyColors(std::span<const MapEntry>(map->data(), kMapEntries),
                                                          command.tolerance, true)));
    return Deliver(command.output, PositionedKeyListText(FitKeyColors(*map, command.tolerance)));
}

} // namespace

// Registers fit under its name with its help text. Bind is given the parser and the runner.
const CommandRow kFitCommand{"fit", kHelp, Bind<ParseFit, RunFit>};

} // namespace sfumatrix::cli
