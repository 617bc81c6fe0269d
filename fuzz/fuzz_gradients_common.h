#pragma once

// The check the fractal gradient fuzz targets add to the shared ones.

#include "fuzz_common.h"
#include "kalles_fraktaler.h"
#include "mandelbulber.h"
#include "named_gradient.h"
#include "ultra_fractal.h"

#include <string_view>

namespace sfumatrix::fuzzing {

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
