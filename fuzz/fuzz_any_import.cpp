// Recognising and reading any bytes through the format registry, as the
// window's Importa and the batch tool do: the first byte picks the file name
// the bytes come with, so the extension fallback is reached too. Whatever
// comes in has a palette's shape, a refusal names the file (and the line it is
// placed at, escaping what it quotes), and the first
// gradient written in a format picked by the last byte reads back the same
// (within 1 where the writer draws the map through keys).

#include "eight_bit.h"
#include "fuzz_common.h"
#include "format_registry.h"
#include "text_scan.h"
#include "map_generation.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace sfumatrix;

namespace {

constexpr const char* kTarget = "fuzz_any_import";

std::vector<std::string> CandidatePaths()
{
    std::vector<std::string> paths = {"", "senza_estensione", "/tmp/.map"};
    for (const formats::FileFormat* format : formats::FileFormats())
        for (std::string_view extension : format->extensions)
            paths.push_back("/tmp/prova." + std::string(extension));
    return paths;
}

bool InMapRange(std::int16_t c) { return c >= 0 && c <= 32767; }

void CheckReadBack(const formats::NamedGradient& gradient, std::uint8_t pick)
{
    std::vector<const formats::FileFormat*> writers;
    for (const formats::FileFormat* format : formats::FileFormats())
        if (format->write)
            writers.push_back(format);
    const formats::FileFormat& format = *writers[pick % writers.size()];
    if (format.cannotHold && format.cannotHold(gradient.map))
        return;
    MapTableType clamped;
    for (int k = 1; k <= kMapEntries; ++k)
        clamped(k) = MapEntry{formats::EightBit(gradient.map(k).R), formats::EightBit(gradient.map(k).G),
                              formats::EightBit(gradient.map(k).B)};
    const std::vector<PositionedKey> keys = format.writerUsesKeys ? FitKeyColors(clamped, 0) : std::vector<PositionedKey>{};
    const std::string bytes = formats::WrittenBytes(format, clamped, keys, gradient.name);
    const formats::GradientsResult back = formats::ReadAs(format, bytes, "");
    if (back.failure || back.gradients.empty())
        fuzzing::Fail(kTarget, "a written gradient is refused by its own reader");
    const int slack = format.writerUsesKeys ? 1 : 0;
    for (int k = 1; k <= kMapEntries; ++k) {
        const MapEntry& a = clamped(k);
        const MapEntry& b = back.gradients.front().map(k);
        if (std::abs(a.R - b.R) > slack || std::abs(a.G - b.G) > slack || std::abs(a.B - b.B) > slack)
            fuzzing::Fail(kTarget, "a written gradient does not read back the same");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<std::string> paths = CandidatePaths();
    if (size == 0)
        return 0;
    const std::string& path = paths[data[0] % paths.size()];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const formats::GradientsResult result = formats::ReadAnyFormat(bytes, path);
    if (result.gradients.empty() == !result.failure.has_value())
        fuzzing::Fail(kTarget, "an import gives both gradients and a refusal, or neither");
    // The extension's format wins whenever its reader takes the bytes whole.
    if (const formats::FileFormat* named = formats::FormatOfPath(path)) {
        const formats::GradientsResult own = formats::ReadAs(*named, bytes, path);
        const std::string_view text = named->binary ? bytes : formats::WithoutByteOrderMark(bytes);
        if (!own.failure && (named->readsWhole == nullptr || named->readsWhole(text))
            && formats::RecognisedFormat(bytes, path) != named)
            fuzzing::Fail(kTarget, "a file its extension's reader takes whole is read in another format");
    }
    fuzzing::CheckReaderTexts(kTarget, result);
    if (result.failure) {
        if (result.failure->reason.empty() || result.failure->lineNumber < 0)
            fuzzing::Fail(kTarget, "a refusal without a reason, or at a negative line");
        if (result.failure->fileName != path)
            fuzzing::Fail(kTarget, "a refusal does not name its file");
        return 0;
    }
    for (const formats::NamedGradient& gradient : result.gradients) {
        if (gradient.name.empty())
            fuzzing::Fail(kTarget, "a gradient without a name");
        if (gradient.synthesisTolerance < 0 || gradient.synthesisTolerance > 1)
            fuzzing::Fail(kTarget, "a synthesis tolerance other than 0 or 1");
        if (!gradient.evenKeys.empty() && !(GenerateMap(gradient.evenKeys).map == gradient.map))
            fuzzing::Fail(kTarget, "evenly spaced keys that do not give their map");
        for (int k = 1; k <= kMapEntries; ++k)
            if (!InMapRange(gradient.map(k).R) || !InMapRange(gradient.map(k).G) || !InMapRange(gradient.map(k).B))
                fuzzing::Fail(kTarget, "a map entry outside 0..32767");
    }
    CheckReadBack(result.gradients.front(), data[size - 1]);
    return 0;
}
