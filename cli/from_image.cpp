#include "commands.h"

#include "command_io.h"
#include "diagnostics.h"
#include "picture_file.h"
#include "tool_text.h"

#include "files.h"
#include "format_registry.h"
#include "image_palette.h"
#include "map_file_format.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>
#include <random>
#include <string>

namespace sfumatrix::cli {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The picture of the file, or nullopt (already reported).
std::optional<design::RgbImage> LoadPicture(const std::string& path)
{
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        ReportError(path, 0, Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "impossibile leggere il file: %1"), {CoreText(files::ReasonForError(errno))}));
        return std::nullopt;
    }
    pictures::PictureReading reading;
    try {
        reading = pictures::ReadPicture(file.get());
    } catch (const std::bad_alloc&) {
        reading = pictures::PictureReading::Refusal(formats::OutOfMemoryReading().reason);
    }
    if (!reading.image) {
        ReportError(path, 0, CoreText(reading.failure));
        return std::nullopt;
    }
    return std::move(reading.image);
}

std::uint64_t DrawnSeed()
{
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

} // namespace

int RunFromImage(const FromImageCommand& command)
{
    const std::optional<design::RgbImage> image = LoadPicture(command.image);
    if (!image)
        return kExitBadInput;
    if (!command.line.empty())
        return Deliver(command.output, MapFileText(design::PaletteAlongPath(*image, command.line, command.radius)));

    const std::uint64_t seed = command.seed ? *command.seed : DrawnSeed();
    if (!command.seed) {
        // Told so the same map can be had again with --seed.
        const std::string line = Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "seme: %1\n"), {std::to_string(seed)});
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    const std::vector<design::DominantColour> ordered
        = design::SmoothOrder(design::DominantColours(*image, command.dominant, seed));
    return Deliver(command.output, MapFileText(design::PaletteOfColours(ordered, command.proportional)));
}

} // namespace sfumatrix::cli
