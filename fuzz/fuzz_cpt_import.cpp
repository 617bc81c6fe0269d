// Reading a GMT colour table from raw bytes: gradients or a refusal, a
// refusal naming a line of the file, at most one gradient; the sniffer on
// the same bytes.

#include "fuzz_common.h"
#include "gmt_palette.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace sfumatrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr const char* kTarget = "fuzz_cpt_import";
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static_cast<void>(formats::LooksLikeGmtPalette(bytes)); // only its safety is in question
    const formats::GradientsResult result = formats::ReadGmtPalette(bytes);
    fuzzing::CheckImportShape(kTarget, result);
    if (result.failure && result.failure->lineNumber > static_cast<std::int64_t>(size) + 1)
        fuzzing::Fail(kTarget, "a refusal names a line past the end of the file");
    if (result.gradients.size() > 1)
        fuzzing::Fail(kTarget, "a colour table gives more than one gradient");
    return 0;
}
