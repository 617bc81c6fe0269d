// Importing a PNG picture from raw bytes (checksums are not checked in this
// build, so mutations reach the image data): whatever comes in has a map's
// shape, and that map written as a strip of any height reads back the same.

#include "fuzz_common.h"
#include "png_strip.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace sfumatrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr const char* kTarget = "fuzz_png_import";
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const formats::ImportResult result = formats::ReadPngStrip(bytes);
    fuzzing::CheckImportShape(kTarget, result);
    if (!result.palette)
        return 0;
    if (result.palette->kind != formats::ImportedPalette::Kind::Map)
        fuzzing::Fail(kTarget, "a picture does not come in as a map");
    const int height = 1 + static_cast<int>(size % 3);
    const formats::ImportResult again = formats::ReadPngStrip(formats::PngStrip(result.palette->map, height));
    if (!again.palette || !(again.palette->map == result.palette->map))
        fuzzing::Fail(kTarget, "a map written as a strip does not read back the same");
    return 0;
}
