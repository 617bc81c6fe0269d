#pragma once

// The escape counts of a whole picture, kept between the iteration and the
// colouring so that a new map or rotation needs no iterating.

#include "view.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace sfumatrix::fractal {

// An allocator whose vectors leave new elements uninitialised, for buffers
// that are written in full right after: zeroing them first would touch every
// page once more, on one thread, before the threads that fill them start.
template <class T>
struct WriteFirstAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = WriteFirstAllocator<U>;
    };
    WriteFirstAllocator() = default;
    template <class U>
    WriteFirstAllocator(const WriteFirstAllocator<U>&) noexcept
    {
    }
    template <class U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

// The escape counts of one image, row by row from the top: the iteration at
// which each point escaped, 0 for a point that stayed inside; and, for the
// smooth colouring, how far past that iteration it went (0..1, 0 inside).
struct EscapeImage {
    ImageSize size{0, 0};
    std::vector<std::uint32_t, WriteFirstAllocator<std::uint32_t>> counts;
    std::vector<float, WriteFirstAllocator<float>> fractions;

    // Every point inside.
    explicit EscapeImage(ImageSize s = {0, 0})
        : size(s), counts(static_cast<std::size_t>(s.pixels()), 0u), fractions(static_cast<std::size_t>(s.pixels()), 0.0f)
    {
    }
    // Made ready for an iteration that writes every pixel: resized, its
    // storage kept where it is large enough and nothing zeroed, so that an
    // image used again costs no new pages. Without `withFractions` the
    // fractions are left empty (a colouring that reads only the counts).
    void prepareToWrite(ImageSize s, bool withFractions = true)
    {
        size = s;
        counts.resize(static_cast<std::size_t>(s.pixels()));
        fractions.resize(withFractions ? static_cast<std::size_t>(s.pixels()) : 0);
    }
    std::size_t index(int px, int py) const { return static_cast<std::size_t>(py) * size.width + px; }
};

} // namespace sfumatrix::fractal
