// analyze and simulate: a map measured as the eye sees it, and seen with
// another colour vision.

#include "commands.h"

#include "command_io.h"
#include "command_options.h"
#include "diagnostics.h"
#include "palette_input.h"
#include "tool_text.h"

#include "colour_vision.h"
#include "equalisation.h"
#include "map_analysis.h"
#include "map_file_format.h"
#include "option_text.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace sfumatrix::cli {

namespace {

// The map of the first gradient of a palette file; nullopt when refused
// (already reported).
std::optional<MapTableType> FirstMap(const std::string& path, const formats::FileFormat* from)
{
    std::optional<std::vector<formats::NamedGradient>> gradients = ReadGradients(path, from);
    if (!gradients)
        return std::nullopt;
    if (gradients->empty()) {
        ReportError(path, 0, Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "il file non contiene gradienti.")));
        return std::nullopt;
    }
    return gradients->front().map;
}

std::string Fixed4(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

const char* TrendWord(analysis::LightnessTrend trend)
{
    switch (trend) {
    case analysis::LightnessTrend::Increasing:
        return QT_TRANSLATE_NOOP("sfumatrix-map", "crescente");
    case analysis::LightnessTrend::Decreasing:
        return QT_TRANSLATE_NOOP("sfumatrix-map", "decrescente");
    case analysis::LightnessTrend::Constant:
        return QT_TRANSLATE_NOOP("sfumatrix-map", "costante");
    case analysis::LightnessTrend::NotMonotonic:
        break;
    }
    return QT_TRANSLATE_NOOP("sfumatrix-map", "non monotona");
}

std::string AnalysisText(const MapTableType& map)
{
    const analysis::MapAnalysis a = analysis::AnalyzeMap(map);
    std::string text = Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "voce L C tinta DE00\n"));
    for (int k = 1; k <= kMapEntries; ++k) {
        const analysis::EntryMeasure& m = a.entries[static_cast<std::size_t>(k - 1)];
        text += std::to_string(k) + ' ' + Fixed4(m.L) + ' ' + Fixed4(m.C) + ' ' + Fixed4(m.h) + ' ' + Fixed4(m.step)
            + '\n';
    }
    const analysis::Step& largest = a.largest.front();
    text += Tr(QT_TRANSLATE_NOOP("sfumatrix-map",
                                 "riepilogo: salto massimo %1 dalla voce %2 alla %3; dalla 256 alla 1: %4; "
                                 "salti oltre 5: %5; luminosità %6\n"),
               {Fixed4(largest.deltaE), std::to_string(largest.entry), std::to_string(largest.entry % kMapEntries + 1),
                Fixed4(a.wrap.deltaE), std::to_string(a.jumps.size()), Tr(TrendWord(a.lightness))});
    return text;
}

std::string Percent2(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f%%", value);
    return text;
}

// How even the map's steps are under each measure, the wrap aside.
std::string ScoreText(const MapTableType& map)
{
    using analysis::PathMeasure;
    return Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "uniformità: luminosità %1; colore %2; CIEDE2000 %3\n"),
              {Percent2(analysis::Unevenness(map, PathMeasure::lightness, false)),
               Percent2(analysis::Unevenness(map, PathMeasure::colour, false)),
               Percent2(analysis::Unevenness(map, PathMeasure::ciede2000, false))});
}

// Each entry's OKLab L, C and hue and its CIEDE2000 step to the next, then a summary line.
struct AnalyzeCommand {
    std::string input; // "-": standard input; any palette file convert reads, its first gradient
    const formats::FileFormat* from = nullptr;
    bool score = false;
};

constexpr const char* kAnalyzeHelp[] = {
    QT_TRANSLATE_NOOP("sfumatrix-map",
                      "  sfumatrix-map analyze [--from FORMATO] FILE\n"
                      "      Misura la mappa di FILE (un file che convert legge; di più gradienti il\n"
                      "      primo) come la vede l'occhio. Stampa la riga \"voce L C tinta DE00\", poi\n"
                      "      una riga per voce, \"VOCE L C TINTA DE\": luminosità, croma e tinta OKLab\n"
                      "      (la tinta in gradi, 0 per un grigio) e la differenza CIEDE2000 dalla voce\n"
                      "      seguente (per la 256, dalla voce 1, perché i frattali ripetono la mappa),\n"
                      "      tutte con 4 decimali; infine il riepilogo, \"riepilogo: salto massimo D\n"
                      "      dalla voce V alla W; dalla 256 alla 1: D; salti oltre 5: N; luminosità\n"
                      "      ...\", con la luminosità crescente, decrescente, costante o non monotona.\n"),
    QT_TRANSLATE_NOOP("sfumatrix-map",
                      "  sfumatrix-map analyze --score [--from FORMATO] FILE\n"
                      "      Come sopra, con in più l'ultima riga \"uniformità: luminosità A; colore B;\n"
                      "      CIEDE2000 C\": per ogni misura dei passi (|ΔL| in OKLab, la distanza in OKLab, la\n"
                      "      differenza CIEDE2000), dalla voce 1 alla 256, lo scarto quadratico medio dalla\n"
                      "      loro media in percento della media, con 2 decimali (0 per una mappa di un\n"
                      "      solo colore). Più è basso, più la mappa è uniforme.\n"),
};

Parsed<AnalyzeCommand> ParseAnalyze(Arguments args)
{
    AnalyzeCommand command;
    std::optional<std::string> from;
    const ValueOption options[] = {{"--from", &from, QT_TRANSLATE_NOOP("sfumatrix-map", "il formato")}};
    const FlagOption flags[] = {{"--score", &command.score}};
    std::vector<std::string> operands;
    if (auto error = SplitArguments("analyze", args, options, operands, flags))
        return *error;
    if (operands.size() != 1)
        return Usage(Tr(operands.empty() ? QT_TRANSLATE_NOOP("sfumatrix-map", "analyze vuole il file da leggere")
                                         : QT_TRANSLATE_NOOP("sfumatrix-map", "analyze legge un solo file")));
    command.input = operands.front();
    if (auto error = InputFormat(from, command.from))
        return *error;
    return command;
}

int RunAnalyze(const AnalyzeCommand& command)
{
    const std::optional<MapTableType> map = FirstMap(command.input, command.from);
    if (!map)
        return kExitBadInput;
    return Deliver(std::nullopt, AnalysisText(*map) + (command.score ? ScoreText(*map) : std::string()));
}

// The map as seen in greyscale or with a colour-vision deficiency.
struct SimulateCommand {
    std::string input; // as for analyze
    const formats::FileFormat* from = nullptr;
    analysis::ColourVision view = analysis::ColourVision::Greyscale;
    double severity = 1.0; // 0..1; --severity gives it in percent
    std::string output;    // "-": standard output
};

constexpr const char* kSimulateHelp[] = {
    QT_TRANSLATE_NOOP("sfumatrix-map",
                      "  sfumatrix-map simulate --view grey|protan|deutan|tritan [--severity P]\n"
                      "                         [--from FORMATO] FILE -o USCITA.map\n"
                      "      Scrive in USCITA.map la mappa di FILE come la vede chi ha una visione dei\n"
                      "      colori diversa: grey in scala di grigi (il grigio della stessa luminosità\n"
                      "      OKLab), protan, deutan e tritan con il modello di Machado, Oliveira e\n"
                      "      Fernandes (2009) alla gravità P per cento (da 0 a 100, 100 se non\n"
                      "      indicato: la visione dicromatica). USCITA \"-\" scrive sullo standard\n"
                      "      output.\n"),
};

std::optional<analysis::ColourVision> ColourVisionNamed(std::string_view name)
{
    using analysis::ColourVision;
    constexpr std::pair<std::string_view, ColourVision> kViews[] = {{"grey", ColourVision::Greyscale},
                                                                    {"protan", ColourVision::Protanopia},
                                                                    {"deutan", ColourVision::Deuteranopia},
                                                                    {"tritan", ColourVision::Tritanopia}};
    for (const auto& [viewName, view] : kViews)
        if (viewName == name)
            return view;
    return std::nullopt;
}

Parsed<SimulateCommand> ParseSimulate(Arguments args)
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
    double percent = 100;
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
    if (severity && command.view == analysis::ColourVision::Greyscale)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "--severity vale solo con --view protan, deutan o tritan")));
    command.severity = percent / 100.0;
    return command;
}

int RunSimulate(const SimulateCommand& command)
{
    const std::optional<MapTableType> map = FirstMap(command.input, command.from);
    if (!map)
        return kExitBadInput;
    const std::optional<std::string> file
        = command.output == kStandardInputName ? std::nullopt : std::optional<std::string>(command.output);
    return Deliver(file, MapFileText(analysis::SimulateMap(*map, command.view, command.severity)));
}

} // namespace

const CommandRow kAnalyzeCommand{"analyze", kAnalyzeHelp, Bind<ParseAnalyze, RunAnalyze>};
const CommandRow kSimulateCommand{"simulate", kSimulateHelp, Bind<ParseSimulate, RunSimulate>};

} // namespace sfumatrix::cli
