#pragma once

// The check every reader of gradient files shares: gradients or a refusal,
// never both nor neither, and every map a map of bytes.

#include "fuzz_common.h"
#include "named_gradient.h"

namespace sfumatrix::fuzzing {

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
    for (const formats::NamedGradient& gradient : result.gradients) {
        if (gradient.name.empty())
            Fail(target, "a gradient without a name");
        if (gradient.synthesisTolerance != 0 && gradient.synthesisTolerance != 1)
            Fail(target, "a synthesis tolerance other than 0 or 1");
        for (int k = 1; k <= kMapEntries; ++k)
            if (!IsByte(gradient.map(k).R) || !IsByte(gradient.map(k).G) || !IsByte(gradient.map(k).B))
                Fail(target, "a map entry outside 0..255");
    }
}

} // namespace sfumatrix::fuzzing
