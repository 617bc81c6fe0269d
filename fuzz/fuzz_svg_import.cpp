// Reading SVG linear gradients from raw bytes: gradients or a refusal, each
// with tolerance 1, and the first gradient written back through its fewest
// keys reads as the same map.

#include "fuzz_common.h"
#include "positioned_keys.h"
#include "svg_gradient.h"

#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <string_view>

using namespace sfumatrix;

namespace {

constexpr const char* kTarget = "fuzz_svg_import";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const formats::GradientsResult result = formats::ReadSvgGradient(bytes);
    fuzzing::CheckImportShape(kTarget, result);
    if (result.failure)
        return 0;
    for (const formats::NamedGradient& gradient : result.gradients)
        if (gradient.synthesisTolerance != 1)
            fuzzing::Fail(kTarget, "an SVG gradient's tolerance is not 1");

    const formats::NamedGradient& first = result.gradients.front();
    const std::vector<PositionedKey> keys = FitKeyColors(first.map, 0);
    const formats::GradientsResult back = formats::ReadSvgGradient(formats::SvgGradientText(first.map, keys, first.name));
    if (back.failure || back.gradients.size() != 1)
        fuzzing::Fail(kTarget, "a written gradient does not read back");
    const MapTableType& read = back.gradients.front().map;
    for (const PositionedKey& key : keys)
        if (read(key.position) != MapEntry{key.R, key.G, key.B})
            fuzzing::Fail(kTarget, "a written key does not read back exactly");
    for (int k = 1; k <= kMapEntries; ++k)
        if (std::abs(read(k).R - first.map(k).R) > 1 || std::abs(read(k).G - first.map(k).G) > 1
            || std::abs(read(k).B - first.map(k).B) > 1)
            fuzzing::Fail(kTarget, "a written gradient reads back more than 1 away");
    return 0;
}
