#include "commands.h"

#include "command_io.h"
#include "diagnostics.h"
#include "file_io.h"

#include "gimp_gradient_writer.h"
#include "gimp_palette.h"
#include "map_file_format.h"
#include "palette_formats.h"
#include "png_strip.h"
#include "positioned_keys.h"

#include <optional>
#include <string>

namespace sfumatrix::cli {

namespace {

using formats::Format;
using formats::ImportedPalette;

// Reads the input in its format; nullopt when it is refused (already reported).
std::optional<ImportedPalette> ReadInput(const ConvertCommand& command)
{
    const std::string& path = command.input;
    if (command.from == Format::Map) {
        // Read as the load reads it, with its warnings.
        const std::optional<MapTableType> map = LoadMap(path);
        if (!map)
            return std::nullopt;
        ImportedPalette palette;
        palette.map = *map;
        return palette;
    }
    std::string bytes;
    bool tooLarge = false;
    const auto error = ReadInChunks(path, [&](std::string_view chunk) {
        if (bytes.size() + chunk.size() > formats::kMaxImportBytes) {
            tooLarge = true;
            return false;
        }
        bytes += chunk;
        return true;
    });
    if (error) {
        ReportError(path, 0, error->message);
        return std::nullopt;
    }
    if (tooLarge) {
        ReportError(path, 0, formats::TooLargeToImport().reason);
        return std::nullopt;
    }
    formats::ImportResult result = formats::ImportPalette(command.from, bytes);
    if (result.failure) {
        ReportError(path, result.failure->lineNumber, result.failure->reason);
        return std::nullopt;
    }
    return std::move(*result.palette);
}

// The name a GIMP file carries: the output's file name without its
// extension, else the input's, else the program's.
std::string PaletteName(const ConvertCommand& command)
{
    for (const std::string& path : {command.output, command.input}) {
        if (path == kStandardInputName)
            continue;
        std::string name = path.substr(path.find_last_of('/') + 1);
        const std::size_t dot = name.find_last_of('.');
        if (dot != std::string::npos && dot > 0)
            name.resize(dot);
        if (!name.empty())
            return name;
    }
    return "Sfumatrix";
}

// A gradient's keys: an evenly spaced list keeps its keys where its
// generation puts them; a map gets the fewest keys that give it back exactly,
// so the gradient's straight segments stay within a unit or so of every entry.
std::vector<PositionedKey> GradientKeys(const ImportedPalette& palette)
{
    if (palette.kind == ImportedPalette::Kind::EvenKeys)
        return KeyEntriesOfEvenList(palette.keys);
    return FitKeyColors(palette.map, 0);
}

std::string OutputBytes(const ConvertCommand& command, const ImportedPalette& palette)
{
    // Only a gradient needs keys, and fitting them is the costly part.
    const std::vector<PositionedKey> keys
        = command.to == Format::Ggr ? GradientKeys(palette) : std::vector<PositionedKey>{};
    return formats::ExportedBytes(command.to, palette.resultingMap(), keys, PaletteName(command), command.height);
}

} // namespace

int RunConvert(const ConvertCommand& command)
{
    const std::optional<ImportedPalette> palette = ReadInput(command);
    if (!palette)
        return kExitBadInput;
    const std::string bytes = OutputBytes(command, *palette);
    if (command.output == kStandardInputName)
        return Deliver(std::nullopt, bytes);
    return Deliver(command.output, bytes);
}

} // namespace sfumatrix::cli
