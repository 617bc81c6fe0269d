#pragma once

// Checks the import fuzz targets share.

#include "named_gradient.h"
#include "shown_text.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace sfumatrix::fuzzing {

[[noreturn]] inline void Fail(const char* target, const char* what)
{
    std::fprintf(stderr, "%s: %s\n", target, what);
    std::abort();
}

inline bool IsByte(std::int16_t c) { return c >= 0 && c <= 255; }

// What a reader says reaches a terminal or a window: no byte of the file in it
// unescaped; and a refusal that starts by naming a line is placed at that line,
// so that "FILE:N:" and "La riga N" agree.
inline void CheckReaderTexts(const char* target, const formats::GradientsResult& result)
{
    for (const std::string& warning : result.warnings)
        if (!i18n::IsShownAsIs(warning))
            Fail(target, "a warning shows a file's bytes unescaped");
    if (!result.failure)
        return;
    const std::string& reason = result.failure->reason;
    if (!i18n::IsShownAsIs(reason))
        Fail(target, "a refusal shows a file's bytes unescaped");
    constexpr std::string_view kLine = "La riga ";
    if (reason.starts_with(kLine)) {
        std::int64_t line = 0;
        for (std::size_t i = kLine.size(); i < reason.size() && reason[i] >= '0' && reason[i] <= '9'; ++i)
            line = line * 10 + (reason[i] - '0');
        if (line != result.failure->lineNumber)
            Fail(target, "a refusal is placed at another line than the one it names");
    }
}

// Gradients or a failure, never both or neither; a refusal says why; what
// comes in is what a palette may hold: 256 entries of 0..255 each, and
// evenly spaced keys, where a file gives them, 2..255 of 0..255.
inline void CheckImportShape(const char* target, const formats::GradientsResult& result)
{
    if (result.gradients.empty() == !result.failure.has_value())
        Fail(target, "an import gives both gradients and a refusal, or neither");
    CheckReaderTexts(target, result);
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
