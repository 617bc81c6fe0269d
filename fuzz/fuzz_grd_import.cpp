// Reading a Photoshop gradient from raw bytes: gradients or a refusal, a
// refusal naming a byte within the file, and never more gradients than the
// file has bytes for.

#include "fuzz_common.h"
#include "photoshop_gradient.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace sfumatrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr const char* kTarget = "fuzz_grd_import";
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const formats::GradientsResult result = formats::ReadPhotoshopGradient(bytes);
    fuzzing::CheckImportShape(kTarget, result);
    if (!result.gradients.empty() && !formats::LooksLikePhotoshopGradient(bytes))
        fuzzing::Fail(kTarget, "gradients read from a file without the signature");
    if (result.failure) {
        const std::string& reason = result.failure->reason;
        // The last mention: a gradient's name quoted before it may hold anything.
        const std::size_t at = reason.rfind("al byte ");
        std::size_t offset = 0;
        if (at != std::string::npos) {
            const char* digits = reason.data() + at + 8;
            const auto [end, error] = std::from_chars(digits, reason.data() + reason.size(), offset);
            if (error != std::errc() || end == digits)
                fuzzing::Fail(kTarget, "a refusal says \"al byte\" without a number");
            if (offset > size)
                fuzzing::Fail(kTarget, "a refusal names a byte past the end of the file");
        }
    }
    if (result.gradients.size() > size / 8)
        fuzzing::Fail(kTarget, "more gradients than the file has room for");
    return 0;
}
