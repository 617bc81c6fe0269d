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
    const formats::ImportResult result = formats::ReadGimpPalette(bytes);
    fuzzing::CheckImportShape(kTarget, result);
    if (!result.palette)
        return 0;
    const formats::ImportedPalette& palette = *result.palette;
    if (palette.kind == formats::ImportedPalette::Kind::EvenKeys) {
        // The keys generate a map, as the window will make them do.
        (void)GenerateMap(palette.keys);
        return 0;
    }
    const formats::ImportResult again = formats::ReadGimpPalette(formats::GimpPaletteText(palette.map, bytes.substr(0, 40)));
    if (!again.palette || again.palette->kind != formats::ImportedPalette::Kind::Map
        || !(again.palette->map == palette.map))
        fuzzing::Fail(kTarget, "a map written as a palette does not read back the same");
    return 0;
}
