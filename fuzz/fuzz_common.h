#pragma once

// Checks the import fuzz targets share.

#include "named_gradient.h"

#include <cstdio>
#include <cstdlib>

namespace sfumatrix::fuzzing {

[[noreturn]] inline void Fail(const char* target, const char* what)
{
    std::fprintf(stderr, "%s: %s\n", target, what);
    std::abort();
}

inline bool IsByte(std::int16_t c) { return c >= 0 && c <= 255; }

// Gradients or a failure, never both or neither; a refusal says why; what
// comes in is what a palette may hold: 256 entries of 0..255 each, and
// evenly spaced keys, where a file gives them, 2..255 of 0..255.
inline void CheckImportShape(const char* target, const formats::GradientsResult& result)
{
    if (result.gradients.empty() == !result.failure.has_value())
        Fail(target, "an import gives both gradients and a refusal, or neither");
    if (result.failure) {
        if (result.failure->reason.empty())
            Fail(target, "a refusal gives no reason");
        if (result.failure->lineNumber < 0)
            Fail(target, "a refusal names a negative line");
        return;
    }
    for (const formats::NamedGradient& gradient : result.gradients) {
        if (gradient.synthesisTolerance < 0 || gradient.synthesisTolerance > 1)
            Fail(target, "a synthesis tolerance other than 0 or 1");
        if (!gradient.evenKeys.empty()) {
            if (gradient.evenKeys.size() < 2 || gradient.evenKeys.size() > 255)
                Fail(target, "evenly spaced keys outside 2..255");
            for (const KeyColor& key : gradient.evenKeys)
                if (!IsByte(key.R) || !IsByte(key.G) || !IsByte(key.B) || key.Rising != 0)
                    Fail(target, "a key colour outside 0..255");
        }
        for (int k = 1; k <= kMapEntries; ++k)
            if (!IsByte(gradient.map(k).R) || !IsByte(gradient.map(k).G) || !IsByte(gradient.map(k).B))
                Fail(target, "a map entry outside 0..255");
    }
}

} // namespace sfumatrix::fuzzing
