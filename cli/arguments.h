#pragma once

#include "coloring.h"
#include "palette_formats.h"
#include "view.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sfumatrix::cli {

// "-" names standard input wherever a file is read.
inline constexpr std::string_view kStandardInputName = "-";

struct GenerateCommand {
    std::string keyFile{kStandardInputName};
    std::optional<std::string> output; // standard output when absent
    bool positions = false;            // "R G B P" lines: each key at its entry
};

struct FitCommand {
    std::string mapFile;
    int tolerance = 0;
    std::optional<std::string> output; // standard output when absent
};

// keys and list read one or more map files, in the order given.
struct KeysCommand {
    std::vector<std::string> mapFiles;
    std::optional<std::string> traceFile; // only with a single map file
};

struct ListCommand {
    std::vector<std::string> mapFiles;
};

// Draws the map on a fractal into a PNG.
struct RenderCommand {
    std::string mapFile;
    std::string output;
    fractal::IterationRequest request; // the default view at 640 x 480 unless told
    fractal::Coloring coloring;
};

// Reads a palette in one format and writes it in another.
struct ConvertCommand {
    std::string input;  // "-": standard input
    std::string output; // "-": standard output
    formats::Format from = formats::Format::Map;
    formats::Format to = formats::Format::Map;
    int height = 32; // rows of a PNG strip
};

struct HelpCommand {};
struct VersionCommand {};

// A command line that does not say what to do: one line telling why.
struct UsageError {
    std::string message;
};

using ParsedArguments = std::variant<GenerateCommand, KeysCommand, ListCommand, FitCommand, RenderCommand,
                                     ConvertCommand, HelpCommand, VersionCommand, UsageError>;

// args are the program's arguments without the program name.
ParsedArguments ParseArguments(std::span<const std::string_view> args);

// The text --help prints.
std::string HelpText();

} // namespace sfumatrix::cli
