// The commands of sfumatrix-map as rows of one table: name, help, parser and runner.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace sfumatrix::cli {

// Exit statuses of the tool.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitBadInput = 1;
inline constexpr int kExitUsage = 2;

// "-" names standard input wherever a file is read.
inline constexpr std::string_view kStandardInputName = "-";

// A command's arguments, after its name.
using Arguments = std::span<const std::string_view>;

// A command line that does not say what to do: one line telling why.
struct UsageError {
    std::string message;
};

// What a command's parser gives: the command to run, or why not.
template <typename Command>
using Parsed = std::variant<Command, UsageError>;

// A command line read: its run, which reports its own problems on standard
// error and returns the exit status; or the usage error.
using Invocation = std::variant<std::function<int()>, UsageError>;

// One command of the tool. --help, the man page made from it, and dispatch
// all walk the rows, so a command is added by adding its row.
struct CommandRow {
    std::string_view name;
    // Its part of --help, usage lines then description, each a whole text for
    // translation (QT_TRANSLATE_NOOP).
    std::span<const char* const> help;
    Invocation (*parse)(Arguments args);
};

// A row's parse: the command's own parser, its result handed to its runner.
template <auto Parse, auto Run>
Invocation Bind(Arguments args)
{
    auto parsed = Parse(args);
    if (auto* error = std::get_if<UsageError>(&parsed))
        return std::move(*error);
    return std::function<int()>([command = std::get<0>(std::move(parsed))] { return Run(command); });
}

// The rows, each defined beside its parser and runner; CommandTable() puts
// them in the order --help shows them.
extern const CommandRow kGenerateCommand;   // generate.cpp
extern const CommandRow kKeysCommand;       // map_listing.cpp
extern const CommandRow kListCommand;       // map_listing.cpp
extern const CommandRow kRenderCommand;     // render.cpp
extern const CommandRow kConvertCommand;    // convert.cpp
extern const CommandRow kGradientsCommand;  // convert.cpp
extern const CommandRow kFitCommand;        // fit.cpp
extern const CommandRow kRandomCommand;     // design.cpp
extern const CommandRow kAdjustCommand;     // design.cpp
extern const CommandRow kFromImageCommand;  // from_image.cpp
extern const CommandRow kIndexCommand;      // index.cpp
extern const CommandRow kAnalyzeCommand;    // analysis.cpp
extern const CommandRow kSimulateCommand;   // analysis.cpp
extern const CommandRow kEqualizeCommand;   // equalize.cpp

std::span<const CommandRow* const> CommandTable();

// args are the program's arguments without the program name and --lang:
// --help, --version, or a command of the table and its arguments.
Invocation ParseCommandLine(Arguments args);

// The text --help prints.
std::string HelpText();

} // namespace sfumatrix::cli
