// Reading flame files from raw bytes, the same bytes standing in for flam3's
// palette collection: gradients or a refusal, the collection asked for at
// most once, and the first gradient written back as a flame reads the same.

#include "flame_palette.h"
#include "fuzz_common.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace sfumatrix;

namespace {

constexpr const char* kTarget = "fuzz_flame_import";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    int asked = 0;
    const formats::FlamePaletteLibrary library = [&]() -> std::optional<std::string> {
        ++asked;
        return std::string(bytes);
    };
    const formats::GradientsResult result = formats::ReadFlame(bytes, library);
    fuzzing::CheckImportShape(kTarget, result);
    if (asked > 1)
        fuzzing::Fail(kTarget, "the collection is asked for more than once");
    if (result.failure)
        return 0;
    for (const formats::NamedGradient& gradient : result.gradients)
        if (gradient.synthesisTolerance != 0)
            fuzzing::Fail(kTarget, "a flame's colours sit on entries, yet its tolerance is not 0");

    const formats::NamedGradient& first = result.gradients.front();
    const formats::GradientsResult back = formats::ReadFlame(formats::FlameText(first.map, {}, first.name));
    if (back.failure || back.gradients.size() != 1 || back.gradients.front().map != first.map)
        fuzzing::Fail(kTarget, "a written flame does not read back as the same map");
    return 0;
}
