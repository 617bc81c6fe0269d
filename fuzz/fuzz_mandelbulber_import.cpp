// Reading Mandelbulber gradients from raw bytes: gradients or a refusal,
// never both; and each gradient, written back, reads back exactly, but for
// entry 256 of one the format cannot hold, which becomes entry 1.

#include "fuzz_gradients_common.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace sfumatrix;

namespace {

constexpr const char* kTarget = "fuzz_mandelbulber_import";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzzing::CheckOneLookAtMost(kTarget, bytes);
    const formats::GradientsResult result = formats::ReadMandelbulber(bytes);
    fuzzing::CheckImportShape(kTarget, result);
    if (result.failure)
        return 0;
    const MapTableType& map = result.gradients.front().map;
    const formats::GradientsResult back = formats::ReadMandelbulber(formats::MandelbulberText(map, {}, ""));
    if (back.failure || back.gradients.size() != 1)
        fuzzing::Fail(kTarget, "a written gradient does not read back as one");
    MapTableType held = map;
    held(kMapEntries) = map(1);
    if (formats::MandelbulberCanHold(map) != (held == map) || !(back.gradients[0].map == held))
        fuzzing::Fail(kTarget, "a written gradient does not read back exactly");
    return 0;
}
