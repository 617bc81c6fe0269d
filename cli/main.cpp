// sfumatrix-map: the batch companion of the Sfumatrix window. It generates
// .map files from key colour lists, reads .map files back and draws them on
// a fractal, with the same palette and fractal cores as the window.

#include "arguments.h"
#include "commands.h"
#include "diagnostics.h"
#include "file_io.h"

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace {

int Print(std::string_view text)
{
    using namespace sfumatrix::cli;
    if (auto error = WriteStandardOutput(text)) {
        ReportProblem(error->message);
        return kExitBadInput;
    }
    return kExitSuccess;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace sfumatrix::cli;
    try {
        const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
        const ParsedArguments parsed = ParseArguments(args);
        return std::visit(
            [](const auto& command) -> int {
                using C = std::decay_t<decltype(command)>;
                if constexpr (std::is_same_v<C, UsageError>) {
                    ReportProblem(command.message);
                    return kExitUsage;
                } else if constexpr (std::is_same_v<C, HelpCommand>) {
                    return Print(HelpText());
                } else if constexpr (std::is_same_v<C, VersionCommand>) {
                    return Print("sfumatrix-map " SFUMATRIX_VERSION "\n");
                } else if constexpr (std::is_same_v<C, GenerateCommand>) {
                    return RunGenerate(command);
                } else if constexpr (std::is_same_v<C, KeysCommand>) {
                    return RunKeys(command);
                } else if constexpr (std::is_same_v<C, RenderCommand>) {
                    return RunRender(command);
                } else if constexpr (std::is_same_v<C, ConvertCommand>) {
                    return RunConvert(command);
                } else if constexpr (std::is_same_v<C, GradientsCommand>) {
                    return RunGradients(command);
                } else if constexpr (std::is_same_v<C, RandomCommand>) {
                    return RunRandom(command);
                } else if constexpr (std::is_same_v<C, AdjustCommand>) {
                    return RunAdjust(command);
                } else if constexpr (std::is_same_v<C, FromImageCommand>) {
                    return RunFromImage(command);
                } else if constexpr (std::is_same_v<C, IndexCommand>) {
                    return RunIndex(command);
                } else if constexpr (std::is_same_v<C, AnalyzeCommand>) {
                    return RunAnalyze(command);
                } else if constexpr (std::is_same_v<C, SimulateCommand>) {
                    return RunSimulate(command);
                } else if constexpr (std::is_same_v<C, FitCommand>) {
                    return RunFit(command);
                } else {
                    return RunList(command);
                }
            },
            parsed);
    } catch (const std::exception& e) {
        ReportProblem(std::string("errore interno: ") + e.what());
        return kExitBadInput;
    }
}
