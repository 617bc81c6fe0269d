/*
 * Runs the generate, keys, fit, list and render commands on top of LoadMap and Deliver. generate
 * reads a key list, either streamed or, with positions, whole within a size bound, and writes the
 * generated map as .map text. keys and list handle each map file through ForEachMapFile, which
 * adds headers and goes on past files that fail. fit and render read one map and write positioned
 * keys, a PNG or a cycling GIF. Problems are reported where they arise, and each runner returns
 * the exit status.
 */
#include "commands.h"

#include "command_io.h"
#include "cycle_gif_output.h"
#include "diagnostics.h"
#include "file_io.h"
#include "render_png.h"
#include "tool_text.h"

#include "key_list_reader.h"
#include "key_synthesis.h"
#include "listing_text.h"
#include "map_file_format.h"
#include "map_generation.h"
#include "positioned_key_list.h"
#include "positioned_keys.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sfumatrix::cli {

namespace {

// What one map file gives on standard output; nullopt when it failed (already
// reported).
using MapFileResult = std::function<std::optional<std::string>(const std::string& path)>;

// Prints the result of each map file in turn. With several files each result
// is headed by the file's name, as head(1) heads them: "==> NAME <==", and a
// blank line before every header but the first. A file that fails does not
// stop the others; the status is 1 if any failed.
int ForEachMapFile(const std::vector<std::string>& paths, const MapFileResult& resultOf)
{
    // Becomes 1 on the first failed file and stays so, while the loop carries on.
    int status = kExitSuccess;
    // Tracks the first printed header, not the first path, so the first output never gets a blank
    // line before it even when earlier files failed.
    bool first = true;
    for (const std::string& path : paths) {
        std::optional<std::string> text = resultOf(path);
        if (!text) {
            status = kExitBadInput;
            continue;
        }
        std::string out;
        // A single file is printed bare, with no header.
        if (paths.size() > 1) {
            out = first ? "==> " : "\n==> ";
            out += DisplayName(path) + " <==\n";
            first = false;
        }
        out += *text;
        // Standard output that cannot be written takes every later result with it.
        if (Deliver(std::nullopt, out) != kExitSuccess)
            return kExitBadInput;
    }
    return status;
}

// A positioned key list: small by nature, so read whole, within a bound.
int GeneratePositioned(const GenerateCommand& command)
{
    const std::string& path = command.keyFile;
    std::string text;
    bool tooLarge = false;
    if (auto error = ReadInChunks(path, [&](std::string_view chunk) {
            // The chunk that would pass the bound is not appended, and returning false stops the
            // reading there.
            tooLarge = text.size() + chunk.size() > kMaxPositionedKeyListBytes;
            if (!tooLarge)
                text += chunk;
            return !tooLarge;
        })) {
        ReportError(path, 0, error->message);
        return kExitBadInput;
    }
    if (tooLarge)
        text.assign(kMaxPositionedKeyListBytes + 1, ' '); // refused as too large below
    const PositionedKeyListResult keys = ReadPositionedKeyList(
        text, [&](std::int64_t lineNumber) { ReportWarning(path, lineNumber, kSkippedKeyLineWarning); });
    if (keys.failure) {
        ReportError(path, keys.failure->lineNumber, keys.failure->reason);
        return kExitBadInput;
    }
    return Deliver(command.output, MapFileText(GeneratePositionedMap(keys.keys).map));
}

} // namespace

int RunGenerate(const GenerateCommand& command)
{
    // With positions, the key list is read whole; otherwise it is streamed into a KeyListReader.
    if (command.positions)
        return GeneratePositioned(command);
    const std::string& path = command.keyFile;
    KeyListReader reader(
        [&](std::int64_t lineNumber) { ReportWarning(path, lineNumber, kSkippedKeyLineWarning); });
    if (auto error = ReadInChunks(path, [&](std::string_view chunk) { return reader.feed(chunk); })) {
        ReportError(path, 0, error->message);
        return kExitBadInput;
    }
    const KeyListResult keys = reader.finish();
    if (keys.failure) {
        ReportError(path, keys.failure->lineNumber, keys.failure->reason());
        return kExitBadInput;
    }
    return Deliver(command.output, MapFileText(GenerateMap(keys.keyColors()).map));
}

int RunKeys(const KeysCommand& command)
{
    return ForEachMapFile(command.mapFiles, [&](const std::string& path) -> std::optional<std::string> {
        const std::optional<MapTableType> map = LoadMap(path);
        if (!map)
            return std::nullopt;
        const SynthesisResult synthesis = SynthesizeKeyColors(*map);
        // If writing the trace file fails, this map counts as failed. Deliver has already reported
        // it, so nothing more is said here.
        if (command.traceFile && Deliver(command.traceFile, TraceFileText(synthesis)) != kExitSuccess)
            return std::nullopt;
        std::string text;
        // Only the first keyCount entries of keys are printed, one "R G B" line each.
        for (int k = 0; k < synthesis.keyCount; ++k) {
            const MapEntry& key = synthesis.keys[static_cast<std::size_t>(k)];
            text += std::to_string(key.R) + ' ' + std::to_string(key.G) + ' ' + std::to_string(key.B) + '\n';
        }
        return text;
    });
}

int RunFit(const FitCommand& command)
{
    const std::optional<MapTableType> map = LoadMap(command.mapFile);
    if (!map)
        return kExitBadInput;
    return Deliver(command.output, PositionedKeyListText(FitKeyColors(*map, command.tolerance)));
}

int RunList(const ListCommand& command)
{
    return ForEachMapFile(command.mapFiles, [](const std::string& path) -> std::optional<std::string> {
        const std::optional<MapTableType> map = LoadMap(path);
        if (!map)
            return std::nullopt;
        std::string text;
        // Entries are numbered from 1 through kMapEntries, one listing line each.
        for (int entry = 1; entry <= kMapEntries; ++entry)
            text += MapListingLine(entry, map->at(entry)) + '\n';
        return text;
    });
}

int RunRender(const RenderCommand& command)
{
    const std::optional<MapTableType> map = LoadMap(command.mapFile);
    if (!map)
        return kExitBadInput;
    // A cycling GIF takes over the whole output, so no PNG is made.
    if (command.cycleGif)
        return WriteCycleGif(command, *map);
    const PngBytes png = RenderPng(command.request, *map, command.coloring);
    // A non-empty failure text means there are no bytes to write. The text is translated as a
    // message of its own.
    if (!png.failure.empty()) {
        ReportError(command.output, 0,
                    Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "l'immagine PNG non si può comporre: %1"),
                       {Tr(png.failure.c_str())}));
        return kExitBadInput;
    }
    // Marked Binary, so a terminal on standard output is refused rather than sent PNG bytes.
    return Deliver(command.output, png.bytes, OutputContent::Binary);
}

} // namespace sfumatrix::cli
