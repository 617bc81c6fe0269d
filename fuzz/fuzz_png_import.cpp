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
    const formats::GradientsResult result = formats::ReadPngStrip(bytes);
    fuzzing::CheckImportShape(kTarget, result);
    if (result.failure)
        return 0;
    if (result.gradients.size() != 1 || !result.gradients.front().evenKeys.empty())
        fuzzing::Fail(kTarget, "a picture does not come in as one map");
    const MapTableType& map = result.gradients.front().map;
    const int height = 1 + static_cast<int>(size % 3);
    const formats::GradientsResult again = formats::ReadPngStrip(formats::PngStrip(map, height));
    if (again.failure || !(again.gradients.front().map == map))
        fuzzing::Fail(kTarget, "a map written as a strip does not read back the same");
    return 0;
}
