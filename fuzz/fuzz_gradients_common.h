#pragma once

// Checks the gradient import fuzz targets share.

#include "fuzz_common.h"
#include "kalles_fraktaler.h"
#include "mandelbulber.h"
#include "named_gradient.h"
#include "ultra_fractal.h"

#include <string_view>

namespace sfumatrix::fuzzing {

// Gradients exactly when there is no refusal; a refusal says why; every
// entry of every map is a byte.
inline void CheckGradientsShape(const char* target, const formats::GradientsResult& result)
{
    if (result.gradients.empty() == !result.failure.has_value())
        Fail(target, "a reading gives both gradients and a refusal, or neither");
    if (result.failure) {
        if (result.failure->reason.empty())
            Fail(target, "a refusal gives no reason");
        if (result.failure->lineNumber < 0)
            Fail(target, "a refusal names a negative line");
        return;
    }
    for (const formats::NamedGradient& gradient : result.gradients)
        for (int k = 1; k <= kMapEntries; ++k) {
            const MapEntry& e = gradient.map(k);
            if (!IsByte(e.R) || !IsByte(e.G) || !IsByte(e.B))
                Fail(target, "a map entry outside 0..255");
        }
}

// The fractal formats sharing an extension are told apart by content: no
// bytes look like two of them.
inline void CheckOneLookAtMost(const char* target, std::string_view bytes)
{
    const int looks = int(formats::LooksLikeUltraFractal(bytes)) + int(formats::LooksLikeKallesFraktaler(bytes))
        + int(formats::LooksLikeMandelbulber(bytes));
    if (looks > 1)
        Fail(target, "bytes look like two fractal gradient formats");
}

} // namespace sfumatrix::fuzzing
