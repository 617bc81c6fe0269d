// Reading Kalles Fraktaler palettes from raw bytes: one gradient or a
// refusal, never both; and what is read, written back, reads back exactly.

#include "fuzz_gradients_common.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace sfumatrix;

namespace {

constexpr const char* kTarget = "fuzz_kfp_import";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzzing::CheckOneLookAtMost(kTarget, bytes);
    const formats::GradientsResult result = formats::ReadKallesFraktaler(bytes);
    fuzzing::CheckImportShape(kTarget, result);
    if (result.failure)
        return 0;
    if (result.gradients.size() != 1)
        fuzzing::Fail(kTarget, "a palette gives more than one gradient");
    const MapTableType& map = result.gradients[0].map;
    const formats::GradientsResult back = formats::ReadKallesFraktaler(formats::KallesFraktalerText(map, {}, ""));
    if (back.failure || back.gradients.size() != 1 || !(back.gradients[0].map == map))
        fuzzing::Fail(kTarget, "a written palette does not read back exactly");
    return 0;
}
