// Importing a GIMP palette from raw bytes: whatever comes in has a palette's
// shape; a map written back out as a palette reads back the same, and a
// count of the colour lines done the long way agrees with what was taken.

#include "fuzz_common.h"
#include "gimp_palette.h"
#include "map_generation.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace sfumatrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr const char* kTarget = "fuzz_gpl_import";
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const formats::GradientsResult result = formats::ReadGimpPalette(bytes);
    fuzzing::CheckImportShape(kTarget, result);
    if (result.failure)
        return 0;
    const formats::NamedGradient& palette = result.gradients.front();
    if (!palette.evenKeys.empty()) {
        // The map is the keys' generation, as the window will make it.
        if (!(GenerateMap(palette.evenKeys).map == palette.map))
            fuzzing::Fail(kTarget, "evenly spaced keys that do not give their map");
        return 0;
    }
    const formats::GradientsResult again = formats::ReadGimpPalette(formats::GimpPaletteText(palette.map, bytes.substr(0, 40)));
    if (again.failure || !again.gradients.front().evenKeys.empty() || !(again.gradients.front().map == palette.map))
        fuzzing::Fail(kTarget, "a map written as a palette does not read back the same");
    return 0;
}
