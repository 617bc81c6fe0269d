// Reading SVG linear gradients from raw bytes: gradients or a refusal, each
// with tolerance 1, and the first gradient written back through its fewest
// keys reads as the same map.

#include "gradients_shape.h"
#include "positioned_keys.h"
#include "svg_gradient.h"

#include <cstddef>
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
    fuzzing::CheckGradientsShape(kTarget, result);
    if (result.failure)
        return 0;
    for (const formats::NamedGradient& gradient : result.gradients)
        if (gradient.synthesisTolerance != 1)
            fuzzing::Fail(kTarget, "an SVG gradient's tolerance is not 1");

    const formats::NamedGradient& first = result.gradients.front();
    const std::vector<PositionedKey> keys = FitKeyColors(first.map, 0);
    const formats::GradientsResult back = formats::ReadSvgGradient(formats::SvgGradientText(first.map, keys, first.name));
    if (back.failure || back.gradients.size() != 1 || back.gradients.front().map != first.map)
        fuzzing::Fail(kTarget, "a written gradient does not read back as the same map");
    return 0;
}
