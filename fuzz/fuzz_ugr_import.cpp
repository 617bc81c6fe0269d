// Reading Ultra Fractal gradients from raw bytes: gradients or a refusal,
// never both; and the first gradient, written back as its fewest keys, reads
// back with every key exact and every entry within 1.

#include "fuzz_gradients_common.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

using namespace sfumatrix;

namespace {

constexpr const char* kTarget = "fuzz_ugr_import";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzzing::CheckOneLookAtMost(kTarget, bytes);
    const formats::GradientsResult result = formats::ReadUltraFractal(bytes);
    fuzzing::CheckImportShape(kTarget, result);
    if (result.failure)
        return 0;
    const formats::NamedGradient& first = result.gradients.front();
    const std::vector<PositionedKey> keys = FitKeyColors(first.map, 0);
    const formats::GradientsResult back
        = formats::ReadUltraFractal(formats::UltraFractalText(first.map, keys, first.name));
    if (back.failure || back.gradients.size() != 1)
        fuzzing::Fail(kTarget, "a written gradient does not read back as one");
    for (const PositionedKey& key : keys)
        if (!(back.gradients[0].map(key.position) == MapEntry{key.R, key.G, key.B}))
            fuzzing::Fail(kTarget, "a written key does not read back exactly");
    for (int k = 1; k <= kMapEntries; ++k) {
        const MapEntry& a = first.map(k);
        const MapEntry& b = back.gradients[0].map(k);
        if (std::abs(a.R - b.R) > 1 || std::abs(a.G - b.G) > 1 || std::abs(a.B - b.B) > 1)
            fuzzing::Fail(kTarget, "a written gradient reads back more than 1 away");
    }
    return 0;
}
