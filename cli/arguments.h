#pragma once

#include "adjustment.h"
#include "colour_vision.h"
#include "coloring.h"
#include "cycle_gif.h"
#include "format_registry.h"
#include "random_palette.h"
#include "image_palette.h"
#include "library_index.h"
#include "view.h"

#include <cstdint>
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
    // --cycle-gif: one full colour cycle as an animated GIF instead of the PNG.
    std::optional<animation::CycleGifOptions> cycleGif;
};

// Reads a palette in one format and writes it in another.
struct ConvertCommand {
    std::string input;  // "-": standard input
    std::string output; // "-": standard output; with `all`, the folder
    const formats::FileFormat* from = nullptr; // nullptr: by content, then by extension
    const formats::FileFormat* to = nullptr;   // a format that writes
    int height = 32; // rows of a PNG strip
    // Which gradient of a file of several: by number from 1, or by name; the first without either.
    std::optional<std::int64_t> index;
    std::optional<std::string> name;
    bool all = false;   // every gradient, each into its own file in the output folder
    bool force = false; // write even where the format cannot hold the map as it is
};

// Lists the gradients of a file: "N<TAB>NAME" each, numbered from 1.
struct GradientsCommand {
    std::string input; // "-": standard input
};

// A random map from a seed; without one, a seed is drawn and told.
struct RandomCommand {
    design::RandomPaletteOptions options;
    bool seedGiven = false;
    std::optional<std::string> output; // standard output when absent
};

// A map file with its colours adjusted as a whole.
struct AdjustCommand {
    std::string mapFile;
    design::Adjustment adjustment;
    std::optional<std::string> output; // standard output when absent
};

// A map drawn from a picture: the colours along a line through it, or its
// dominant colours in a smooth order.
struct FromImageCommand {
    std::string image;
    std::optional<std::string> output; // standard output when absent
    std::vector<design::PathPoint> line; // two points or more: the colours along it
    int radius = 0;
    int dominant = 0; // K colours (2..32) when no line is given
    std::optional<std::uint64_t> seed; // drawn, and told, when absent
    bool proportional = false;
};

// A line for each gradient found under the folders: "PATH<TAB>INDEX<TAB>NAME<TAB>L<TAB>C<TAB>HUE<TAB>KEYS".
struct IndexCommand {
    std::vector<std::string> folders;
    std::optional<library::SortKey> sort; // the order the folders are walked in when absent
    bool reverse = false;
    bool keys = false; // the KEYS column measured; also with --sort keys
};

// Each entry's OKLab L, C and hue and its CIEDE2000 step to the next, then a summary line.
struct AnalyzeCommand {
    std::string input; // "-": standard input; any palette file convert reads, its first gradient
    const formats::FileFormat* from = nullptr;
};

// The map as seen in greyscale or with a colour-vision deficiency.
struct SimulateCommand {
    std::string input; // as for analyze
    const formats::FileFormat* from = nullptr;
    analysis::ColourVision view = analysis::ColourVision::Greyscale;
    double severity = 1.0; // 0..1; --severity gives it in percent
    std::string output;    // "-": standard output
};

struct HelpCommand {};
struct VersionCommand {};

// A command line that does not say what to do: one line telling why.
struct UsageError {
    std::string message;
};

using ParsedArguments = std::variant<GenerateCommand, KeysCommand, ListCommand, FitCommand, RenderCommand,
                                     ConvertCommand, GradientsCommand, RandomCommand, AdjustCommand, FromImageCommand,
                                     IndexCommand, AnalyzeCommand, SimulateCommand,
                                     HelpCommand, VersionCommand, UsageError>;

// args are the program's arguments without the program name.
ParsedArguments ParseArguments(std::span<const std::string_view> args);

// The text --help prints.
std::string HelpText();

} // namespace sfumatrix::cli
