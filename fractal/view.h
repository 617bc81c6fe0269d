#pragma once

// What a picture shows: the part of the plane, the fractal and the image size,
// and the pixel-to-point arithmetic that zooming and panning use.

#include <cstdint>

namespace sfumatrix::fractal {

struct Complex {
    double re = 0.0;
    double im = 0.0;
    friend bool operator==(const Complex&, const Complex&) = default;
};

// A rectangle of the complex plane: its centre and its width; the height
// follows from the image's proportions. Imaginary parts grow upwards.
struct View {
    Complex center{-0.75, 0.0};
    double width = 3.5;
    friend bool operator==(const View&, const View&) = default;
};

// SineRamp is no fractal but a test picture of the map (sine_ramp.h); it
// takes no view and iterates nothing.
enum class FractalKind { Mandelbrot, Julia, SineRamp };

// What is iterated: z <- z^2 + c, from z = 0 with c the point (Mandelbrot),
// or from z = the point with c fixed (Julia).
struct Fractal {
    FractalKind kind = FractalKind::Mandelbrot;
    Complex juliaConstant{-0.8, 0.156};
    std::uint32_t iterations = 256;
    // A point has escaped once |z| exceeds this (2 .. 1e10). Larger radii
    // make the continuous count smoother; KF counts with 10000.
    double escapeRadius = 2.0;
    friend bool operator==(const Fractal&, const Fractal&) = default;
};

struct ImageSize {
    int width = 640;
    int height = 480;
    long long pixels() const { return static_cast<long long>(width) * height; }
    friend bool operator==(const ImageSize&, const ImageSize&) = default;
};

// Everything that decides the escape counts of an image.
struct IterationRequest {
    View view;
    Fractal fractal;
    ImageSize size;
    friend bool operator==(const IterationRequest&, const IterationRequest&) = default;
};

// The point under a position in the image, in pixels from its top-left
// corner (pixel (px, py) covers px..px+1, py..py+1).
inline Complex PointAtPosition(const View& view, ImageSize size, double x, double y)
{
    const double height = view.width * size.height / size.width;
    return {view.center.re + (x / size.width - 0.5) * view.width,
            view.center.im + (0.5 - y / size.height) * height};
}

// The point a pixel stands for: the one at its centre. Every iteration path
// computes it here, so they all start from the same numbers.
inline Complex PointAtPixel(const View& view, ImageSize size, int px, int py)
{
    const double height = view.width * size.height / size.width;
    return {view.center.re + ((px + 0.5) / size.width - 0.5) * view.width,
            view.center.im + (0.5 - (py + 0.5) / size.height) * height};
}

// Zooms by `factor` (above 1: closer) keeping the point under (x, y) where it is.
View ZoomedAt(const View& view, ImageSize size, double x, double y, double factor);
// Moves the picture by (dx, dy) pixels, as a drag does: what was under the
// pointer stays under it.
View Panned(const View& view, ImageSize size, double dx, double dy);
// Puts the point under (x, y) in the middle.
View CentredAt(const View& view, ImageSize size, double x, double y);

} // namespace sfumatrix::fractal
