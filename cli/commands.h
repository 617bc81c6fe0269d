#pragma once

#include "arguments.h"

namespace sfumatrix::cli {

// Exit statuses of the tool.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitBadInput = 1;
inline constexpr int kExitUsage = 2;

// Each command reports its own problems on standard error and returns the
// exit status.
int RunGenerate(const GenerateCommand& command);
int RunKeys(const KeysCommand& command);
int RunList(const ListCommand& command);
int RunRender(const RenderCommand& command);
int RunConvert(const ConvertCommand& command);
int RunFit(const FitCommand& command);
int RunGradients(const GradientsCommand& command);
int RunRandom(const RandomCommand& command);
int RunAdjust(const AdjustCommand& command);
int RunFromImage(const FromImageCommand& command);
int RunIndex(const IndexCommand& command);
int RunAnalyze(const AnalyzeCommand& command);
int RunSimulate(const SimulateCommand& command);

} // namespace sfumatrix::cli
