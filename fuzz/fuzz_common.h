#pragma once

// Checks the import fuzz targets share.

#include "imported_palette.h"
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

// Exactly one of palette and failure; a refusal says why; what comes in is
// what a palette may hold: 256 entries of 0..255, or 2..255 key colours.
inline void CheckImportShape(const char* target, const formats::ImportResult& result)
{
    if (result.palette.has_value() == result.failure.has_value())
        Fail(target, "an import gives both a palette and a refusal, or neither");
    if (result.failure) {
        if (result.failure->reason.empty())
            Fail(target, "a refusal gives no reason");
        if (result.failure->lineNumber < 0)
            Fail(target, "a refusal names a negative line");
        return;
    }
    const formats::ImportedPalette& palette = *result.palette;
    if (palette.kind == formats::ImportedPalette::Kind::EvenKeys) {
        if (palette.keys.size() < 2 || palette.keys.size() > 255)
            Fail(target, "evenly spaced keys outside 2..255");
        for (const KeyColor& key : palette.keys)
            if (!IsByte(key.R) || !IsByte(key.G) || !IsByte(key.B) || key.Rising != 0)
                Fail(target, "a key colour outside 0..255");
        return;
    }
    for (int k = 1; k <= kMapEntries; ++k)
        if (!IsByte(palette.map(k).R) || !IsByte(palette.map(k).G) || !IsByte(palette.map(k).B))
            Fail(target, "a map entry outside 0..255");
}

// Gradients or a refusal, never both or neither; every map of 0..255; a
// tolerance of 0 or 1; a refusal says why.
inline void CheckGradientsShape(const char* target, const formats::GradientsResult& result)
{
    if (result.gradients.empty() == !result.failure.has_value())
        Fail(target, "a reading gives both gradients and a refusal, or neither");
    if (result.failure && (result.failure->reason.empty() || result.failure->lineNumber < 0))
        Fail(target, "a refusal without a reason or with a negative line");
    for (const formats::NamedGradient& g : result.gradients) {
        if (g.synthesisTolerance != 0 && g.synthesisTolerance != 1)
            Fail(target, "a tolerance other than 0 or 1");
        for (int k = 1; k <= kMapEntries; ++k)
            if (!IsByte(g.map(k).R) || !IsByte(g.map(k).G) || !IsByte(g.map(k).B))
                Fail(target, "a map entry outside 0..255");
    }
}

} // namespace sfumatrix::fuzzing
