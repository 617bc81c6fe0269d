#pragma once

// A picture of a deep location: every pixel iterates only its difference
// from the reference orbit (perturbation), continues from the reference's
// start whenever that difference outgrows the orbit itself (rebasing), and
// skips runs of iterations where a linear step is exact to double precision
// (bilinear approximation, BLA). The result is the escape iteration n and
// |z_n| of each pixel, as the plain loop gives them, for the colouring.

#include "colouring.h"
#include "reference_orbit.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace sfumatrix::deepzoom {

// The escape counts of a picture, row by row from the top: n (0 inside) and
// |z_n| at the escape radius.
struct DeepCounts {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> escape;
    std::vector<double> modulus;
    colouring::Counts counts() const { return {width, height, escape, {}, modulus, {}}; }
};

struct DeepOptions {
    // Views whose pixel spacing is above 2^-40 (about 1e-12) through the
    // plain double loop at each pixel, as the shallow preview iterates:
    // doubles hold such a view's points, and the loop is the fastest.
    bool shallowPlain = true;
    bool bla = true;
    // Off only to show what plain perturbation with one reference gets wrong.
    bool rebase = true;
    int threads = 0; // 0: one per core
    // Set from elsewhere to abandon the picture; checked before every row.
    const std::atomic<bool>* cancel = nullptr;
};

// One step z -> A z + B c standing for `steps` iterations from some index of
// the orbit, exact to double precision while |z| < radius.
struct BlaStep {
    double ar = 0.0, ai = 0.0, br = 0.0, bi = 0.0;
    double radius = 0.0;
};

// A W x H picture of the orbit's location, sampled as Kalles Fraktaler
// samples it: pixel (i, j) at C + ((i - floor(W/2)) s, (j - floor(H/2)) s),
// s = 4/(Zoom H), the imaginary part growing downwards. The orbit is
// referred to, not copied: it must outlive the picture.
class DeepPicture {
public:
    // Memory of the approximation tables: one BlaStep (40 bytes) per 4, 8,
    // 16 ... iterations, about 20 bytes per iteration of the orbit.
    DeepPicture(const ReferenceOrbit& orbit, int width, int height, const DeepOptions& options = {});

    int width() const { return width_; }
    int height() const { return height_; }
    // Whether the deltas need FloatExp (pixel spacing below about 1e-290).
    bool extended() const { return extended_; }
    // Whether the pixels go through the plain double loop (see DeepOptions).
    bool plain() const { return plain_; }

    // Rows first .. first + rows - 1 into `out` (sized by Render or the caller).
    void RenderRows(int first, int rows, DeepCounts& out) const;
    // The whole picture on the options' threads; false when cancelled.
    bool Render(DeepCounts& out) const;

    struct Pixel {
        std::uint32_t n = 0;
        double modulus = 0.0;
        // Passes through the loop: single steps and skips together.
        std::uint64_t passes = 0;
    };
    Pixel Iterate(int i, int j) const;

private:
    const BlaStep* Step(std::uint32_t m, double dzNorm, std::uint32_t left, std::uint32_t& steps) const;
    Pixel IterateDouble(double dcr, double dci, double dzr, double dzi, std::uint32_t m, std::uint32_t n,
                        std::uint64_t passes) const;
    Pixel IterateExtended(const ComplexExp& dc) const;

    const ReferenceOrbit& orbit_;
    int width_, height_;
    DeepOptions options_;
    FloatExp spacing_;
    bool extended_ = false;
    bool plain_ = false;
    double escapeNorm_;
    // levels_[k] holds the steps of 2^(k + kLeastLevel) iterations from orbit
    // index 1 + j 2^(k + kLeastLevel).
    std::vector<std::vector<BlaStep>> levels_;
};

inline constexpr int kLeastLevel = 2;

} // namespace sfumatrix::deepzoom
