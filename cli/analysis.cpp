// analyze and simulate: a map measured as the eye sees it, and seen with
// another colour vision.

#include "commands.h"

#include "command_io.h"
#include "diagnostics.h"
#include "palette_input.h"
#include "tool_text.h"

#include "colour_vision.h"
#include "map_analysis.h"
#include "map_file_format.h"

#include <cstdio>
#include <optional>
#include <string>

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

} // namespace

int RunAnalyze(const AnalyzeCommand& command)
{
    const std::optional<MapTableType> map = FirstMap(command.input, command.from);
    if (!map)
        return kExitBadInput;
    return Deliver(std::nullopt, AnalysisText(*map));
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

} // namespace sfumatrix::cli
