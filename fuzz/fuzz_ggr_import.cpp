// Importing a GIMP gradient from raw bytes: whatever comes in has a map's
// shape, the segments read run from 0 to 1 without gaps, and every entry an
// RGB segment gives lies between that segment's two end colours (each blend
// function mixes by a factor between 0 and 1).

#include "fuzz_common.h"
#include "gimp_gradient.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace sfumatrix;

namespace {

constexpr const char* kTarget = "fuzz_ggr_import";

int Floor255(double c) { return static_cast<int>(std::floor(c * 255.0 + 0.5)); }

void CheckBetween(std::int16_t value, double a, double b)
{
    const int low = Floor255(std::min(a, b));
    const int high = Floor255(std::max(a, b));
    if (value < low - 1 || value > high + 1) // rounding at either end
        fuzzing::Fail(kTarget, "an RGB entry lies outside its segment's two colours");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const formats::GradientsResult result = formats::ReadGimpGradient(bytes);
    fuzzing::CheckImportShape(kTarget, result);
    if (result.failure)
        return 0;
    if (result.gradients.size() != 1 || !result.gradients.front().evenKeys.empty())
        fuzzing::Fail(kTarget, "a gradient does not come in as one map");

    const formats::GradientReadResult read = formats::ParseGimpGradient(bytes);
    if (read.failure || read.segments.empty())
        fuzzing::Fail(kTarget, "the parse disagrees with the import");
    double end = 0.0;
    for (const formats::GradientSegment& s : read.segments) {
        if (s.left != end || !(s.left <= s.middle && s.middle <= s.right))
            fuzzing::Fail(kTarget, "segments with a gap, an overlap or out of order");
        end = s.right;
    }
    if (end != 1.0)
        fuzzing::Fail(kTarget, "the segments do not end at 1");

    for (int k = 1; k <= kMapEntries; ++k) {
        const double x = (k - 1) / 255.0;
        const auto segment = std::find_if(read.segments.begin(), read.segments.end(),
                                          [x](const formats::GradientSegment& s) { return x <= s.right; });
        if (segment->colouring != formats::GradientSegment::Colouring::Rgb)
            continue;
        const MapEntry& e = result.gradients.front().map(k);
        CheckBetween(e.R, segment->leftColour.r, segment->rightColour.r);
        CheckBetween(e.G, segment->leftColour.g, segment->rightColour.g);
        CheckBetween(e.B, segment->leftColour.b, segment->rightColour.b);
    }
    return 0;
}
