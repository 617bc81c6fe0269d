#pragma once

// The fast iteration behind the preview and sfumatrix-map render: threads, vector
// kernels and shortcuts, giving exactly the plain loop's counts.

#include "escape_image.h"

#include <atomic>
#include <functional>
#include <optional>

namespace sfumatrix::fractal {

// How many points one thread carries through the loop at once, and with which
// instructions. Scalar is the plain loop with the interior shortcuts.
enum class Kernel { Scalar, Sse2, Avx2, Avx512 };

// The widest kernel this processor runs.
Kernel BestKernel();
bool KernelSupported(Kernel kernel);
const char* KernelName(Kernel kernel);

struct FastOptions {
    Kernel kernel = BestKernel();
    int threads = 0; // 0: one per core
    // Set from elsewhere to abandon the work; checked before every row.
    const std::atomic<bool>* cancel = nullptr;
    // When given, how many rows the threads have taken so far, for a display
    // of the progress.
    std::atomic<int>* rowsTaken = nullptr;
    // Without them the image's fractions stay empty and no logarithm is
    // taken: the plain colouring reads the counts only.
    bool fractions = true;
    // When given, called with a row's number on the thread that wrote the
    // row's last pixel, at once: the row is final and can be coloured (or
    // encoded) there while its pixels are still in that core's cache, and
    // without starting other threads after the iteration.
    std::function<void(int row)> rowDone = nullptr;
};

// The same escape counts as IteratePlain, fast: rows shared out between
// threads, several points per instruction, the cardioid and the period-2
// bulb filled without iterating, and orbits found to repeat exactly stopped
// early (a repeating orbit never escapes). Nothing when cancelled.
std::optional<EscapeImage> IterateFast(const IterationRequest& request, const FastOptions& options = {});

// The same into an image whose storage is used again (a fresh image's pages
// cost more than the iteration of most views). False when cancelled, the
// image then holding nothing of use.
bool IterateFastInto(const IterationRequest& request, EscapeImage& image, const FastOptions& options = {});

} // namespace sfumatrix::fractal
