#pragma once

// The picture the recolouring benchmarks colour again and again: a
// 1920 x 1080 view near the Mandelbrot set's boundary at 2000 iterations,
// iterated once per process.

#include "fast_iteration.h"

namespace sfumatrix::bench {

inline const fractal::EscapeImage& KeptPicture()
{
    static const fractal::EscapeImage image = [] {
        fractal::IterationRequest request;
        request.size = {1920, 1080};
        request.view = fractal::View{{-0.7436, 0.1318}, 0.01};
        request.fractal.iterations = 2000;
        return *fractal::IterateFast(request);
    }();
    return image;
}

} // namespace sfumatrix::bench
