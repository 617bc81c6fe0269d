// random and adjust: maps designed from a seed, and a map's colours adjusted.

#include "commands.h"

#include "command_io.h"
#include "diagnostics.h"
#include "tool_text.h"

#include "map_file_format.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <string>

namespace sfumatrix::cli {

namespace {

// A seed nobody chose: the system's entropy mixed with the clock, in case
// the former is a fixed sequence where no entropy is to be had.
std::uint64_t DrawnSeed()
{
    std::random_device device;
    const std::uint64_t entropy = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    const auto clock = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
        ^ static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return entropy ^ (clock * 0x9e3779b97f4a7c15u);
}

} // namespace

int RunRandom(const RandomCommand& command)
{
    design::RandomPaletteOptions options = command.options;
    if (!command.seedGiven) {
        options.seed = DrawnSeed();
        // Told so that the same map can be made again with --seed.
        const std::string line = Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "seme: %1\n"), {std::to_string(options.seed)});
        std::fputs(line.c_str(), stderr);
    }
    return Deliver(command.output, MapFileText(design::RandomPalette(options)));
}

int RunAdjust(const AdjustCommand& command)
{
    const std::optional<MapTableType> map = LoadMap(command.mapFile);
    if (!map)
        return kExitBadInput;
    return Deliver(command.output, MapFileText(design::AdjustedMap(*map, command.adjustment)));
}

} // namespace sfumatrix::cli
