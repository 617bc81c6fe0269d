// equalize: a map made perceptually even along its path through OKLab, by
// lightness, colour difference or CIEDE2000, evenly or by a picture's use,
// optionally closed as a cycle.

#include "commands.h"

#include "command_io.h"
#include "command_options.h"
#include "diagnostics.h"
#include "file_io.h"
#include "palette_input.h"
#include "tool_text.h"

#include "colouring.h"
#include "entry_use_text.h"
#include "equalisation.h"
#include "kf_exr.h"
#include "kfr_settings.h"
#include "map_file_format.h"
#include "usage_histogram.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace sfumatrix::cli {

namespace {

// A use text is 256 numbers: anything far larger is not one.
constexpr std::size_t kLargestUseText = 1 << 20;

struct EqualizeCommand {
    std::string mapFile;
    std::optional<std::string> output;
    // Lightness is the default measure, matching the help text.
    analysis::PathMeasure measure = analysis::PathMeasure::lightness;
    bool cyclic = false;
    bool closeCycle = false;
    // Either a text of 256 numbers or a KF-layout EXR; when it is absent, the entries are placed
    // evenly along the path.
    std::optional<std::string> usageFile;
};

constexpr const char* kEqualizeHelp[] = {
    QT_TRANSLATE_NOOP("sfumatrix-map",
                      "  sfumatrix-map equalize [--by lightness|colour|ciede2000] [--cyclic]\n"
                      "                         [--usage FILE] [--close-cycle] [-o USCITA] FILEMAP\n"
                      "      Rende la mappa percettivamente uniforme. Le voci sono punti in OKLab; il\n"
                      "      passo k va dalla voce k alla k+1 e misura |ΔL| (lightness, il valore\n"
                      "      predefinito), la distanza in OKLab (colour) o la differenza CIEDE2000\n"
                      "      (ciede2000); con --cyclic conta anche il passo dalla 256 alla 1. La voce k\n"
                      "      nuova sta alla lunghezza S(k-1)/255 del percorso di lunghezza S (S(k-1)/256\n"
                      "      con --cyclic), interpolata in OKLab tra le due voci del passo che la\n"
                      "      contiene, riportata in sRGB riducendo il croma e arrotondata all'intero più\n"
                      "      vicino (le metà in su); i passi lunghi 0 si saltano. Con --usage FILE, un\n"
                      "      testo di 256 numeri (l'uso di ogni voce nell'immagine, la voce 1 per prima,\n"
                      "      separati da spazi, virgole o a capo; le righe con # in testa sono commenti),\n"
                      "      la voce k sta invece a S W(k)/W(fine), con W(1) = 0 e W(k) = W(k-1) +\n"
                      "      (u(k-1) + u(k))/2; con --cyclic W(fine) aggiunge (u(256) + u(1))/2. Con\n"
                      "      --close-cycle fonde poi le ultime m voci, con pesi i/m, verso il percorso\n"
                      "      diritto in OKLab dalla voce 256-m alla 1 su cui la 256 sta un passo uguale\n"
                      "      prima della 1, con m il minimo che porta il passo dalla 256 alla 1 entro 1,2\n"
                      "      volte la mediana dei passi. Sullo standard error stampa l'uniformità (lo\n"
                      "      scarto quadratico medio dei passi dalla loro media, in percento della media)\n"
                      "      prima e dopo e, con --close-cycle, le voci fuse e la variazione massima.\n"
                      "      Una mappa senza lunghezza nella misura scelta è rifiutata.\n"),
    QT_TRANSLATE_NOOP("sfumatrix-map",
                      "  sfumatrix-map equalize --usage FILEEXR [OPZIONI] FILEMAP\n"
                      "      Con un'immagine EXR nel formato di Kalles Fraktaler al posto del testo, l'uso\n"
                      "      di ogni voce è il numero di pixel che colora sotto la colorazione scritta\n"
                      "      nel file (quella di KF se il file non ne scrive), come in render --exr-in.\n"),
};

// Names match exactly and case-sensitively; any other name gives nullopt, which ReadOption reports
// with the three names listed.
std::optional<analysis::PathMeasure> MeasureNamed(std::string_view name)
{
    if (name == "lightness")
        return analysis::PathMeasure::lightness;
    if (name == "colour")
        return analysis::PathMeasure::colour;
    if (name == "ciede2000")
        return analysis::PathMeasure::ciede2000;
    return std::nullopt;
}

// --cyclic and --close-cycle are independent flags; the --usage file is only read in RunEqualize,
// after the map has loaded.
Parsed<EqualizeCommand> ParseEqualize(Arguments args)
{
    EqualizeCommand command;
    std::optional<std::string> by;
    const ValueOption values[] = {{"--by", &by, QT_TRANSLATE_NOOP("sfumatrix-map", "la misura")},
                                  {"--usage", &command.usageFile},
                                  {"-o", &command.output}};
    const FlagOption flags[] = {{"--cyclic", &command.cyclic}, {"--close-cycle", &command.closeCycle}};
    std::vector<std::string> operands;
    if (auto error = SplitArguments("equalize", args, values, operands, flags))
        return *error;
    if (operands.size() != 1)
        return Usage(Tr(operands.empty() ? QT_TRANSLATE_NOOP("sfumatrix-map", "equalize vuole il file *.map da leggere")
                                         : QT_TRANSLATE_NOOP("sfumatrix-map", "equalize legge un solo file *.map")));
    command.mapFile = operands.front();
    if (auto error = ReadOption(by, "--by", Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "lightness, colour o ciede2000")),
                                MeasureNamed, command.measure))
        return *error;
    return command;
}

// Two decimals and a percent sign: 3.14159 gives "3.14%".
std::string Percent(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f%%", value);
    return text;
}

// Every OpenEXR file starts with these four bytes.
constexpr std::string_view kExrMagic{"\x76\x2f\x31\x01", 4};

// The pixels each entry colours in a KF-layout EXR, under the colour
// settings its header holds (KF's preset when it holds none).
std::optional<analysis::EntryUse> LoadExrUse(const std::string& path)
{
    const exr::ReadResult read = exr::ReadKfExr(path);
    if (!read.picture) {
        ReportProblem(CoreText(read.reason)); // the reason names the file
        return std::nullopt;
    }
    // KF's preset stands unless the header's parameters parse to settings; parameters that fail to
    // parse fall back to the preset with no message.
    colouring::Model model = colouring::KfPreset();
    if (!read.picture->parameters.empty())
        if (const colouring::KfrResult settings = colouring::ReadKfrColouring(read.picture->parameters); settings.settings)
            model = settings.settings->model;
    const colouring::Counts counts = read.picture->counts();
    // The image data are measured over the whole picture, since some models place a pixel by
    // values taken from all of them.
    const auto pixels = analysis::UsageHistogram(model, counts, colouring::ImageData::Measure(model, counts));
    // use starts all zeros and takes the histogram's counts in order, entry 1 first.
    analysis::EntryUse use{};
    std::copy(pixels.begin(), pixels.end(), use.begin());
    return use;
}

// The use at `path`: a KF-layout EXR's pixels per entry, or a text of 256
// numbers; nullopt when refused (already reported).
std::optional<analysis::EntryUse> LoadUse(const std::string& path)
{
    std::string text;
    bool tooLarge = false;
    bool exrFile = false;
    if (auto error = ReadInChunks(path, [&](std::string_view chunk) {
            // The EXR magic is checked only while nothing has been kept, and never for standard
            // input, because LoadExrUse reads the file again by its path; reading stops at once,
            // so the picture is never held here.
            if (text.empty() && chunk.starts_with(kExrMagic) && path != kStandardInputName) {
                exrFile = true;
                return false;
            }
            // The limit is checked before appending, so text never grows past kLargestUseText;
            // returning false ends the reading.
            if (text.size() + chunk.size() > kLargestUseText) {
                tooLarge = true;
                return false;
            }
            text.append(chunk);
            return true;
        })) {
        ReportError(path, 0, error->message);
        return std::nullopt;
    }
    // An EXR is recognised before the size check, so a large picture is not refused as too large.
    if (exrFile)
        return LoadExrUse(path);
    if (tooLarge) {
        ReportError(path, 0, Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "il file è troppo grande per un testo di 256 numeri.")));
        return std::nullopt;
    }
    // The reader gives the line number of a bad entry, so the error can point at it.
    const analysis::EntryUseText read = analysis::ReadEntryUse(text);
    if (!read.use) {
        ReportError(path, read.lineNumber, read.reason);
        return std::nullopt;
    }
    return read.use;
}

// Steps in order: load the map, load the optional use, equalise, measure unevenness before and
// after, optionally close the cycle, report on standard error, then deliver. Each refusal returns
// kExitBadInput before any map is written.
int RunEqualize(const EqualizeCommand& command)
{
    const std::optional<MapTableType> map = LoadMap(command.mapFile);
    if (!map)
        return kExitBadInput;
    std::optional<analysis::EntryUse> use;
    if (command.usageFile) {
        use = LoadUse(*command.usageFile);
        if (!use)
            return kExitBadInput;
    }
    // The measure, the cyclic flag and the optional use all pass to Equalise together; a refusal
    // comes back as text instead of a map.
    const analysis::Equalised even = analysis::Equalise(*map, {command.measure, command.cyclic, use});
    if (!even.map) {
        ReportError(command.mapFile, 0, even.refusal);
        return kExitBadInput;
    }
    MapTableType result = *even.map;
    // The "after" figure is measured on the equalised map before the cycle is closed, so it leaves
    // out the changes made by --close-cycle.
    std::string report = Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "uniformità: prima %1, dopo %2"),
                            {Percent(analysis::Unevenness(*map, command.measure, command.cyclic)),
                             Percent(analysis::Unevenness(result, command.measure, command.cyclic))});
    if (command.closeCycle) {
        // The cycle is closed with the same measure used for equalising.
        const analysis::ClosedCycle closed = analysis::CloseCycle(result, command.measure);
        result = closed.map;
        char change[64];
        std::snprintf(change, sizeof change, "%.4f", closed.largestChange);
        report += Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "; ciclo chiuso fondendo le ultime %1 voci, variazione massima %2"),
                     {std::to_string(closed.blended), change});
    }
    // The report goes to standard error, so the map can go to standard output on its own.
    std::fprintf(stderr, "%s\n", report.c_str());
    return Deliver(command.output, MapFileText(result));
}

} // namespace

// Registers equalize with its two help entries, the text form and the EXR form.
const CommandRow kEqualizeCommand{"equalize", kEqualizeHelp, Bind<ParseEqualize, RunEqualize>};

} // namespace sfumatrix::cli
