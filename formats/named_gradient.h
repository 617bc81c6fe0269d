#pragma once

// What every format's reader gives back: the gradients of a file, each as a map, or the refusal of the whole file.

#include "core_text.h"
#include "imported_palette.h"
#include "palette_state.h"
#include "positioned_keys.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sfumatrix::formats {

// The most gradients a file may hold. Each costs a whole map, so a reader
// stops at the one too many instead of filling memory with a hostile file.
inline constexpr std::size_t kMostGradients = 100'000;

inline const i18n::CorePattern kTooManyGradientsAtLine{
    "formats",
    QT_TRANSLATE_NOOP("formats", "La riga %1 apre un gradiente di troppo: il file contiene più di %2 gradienti.")};

// The refusal's reason for the one too many, at the line where it starts.
inline std::string TooManyGradientsAtLine(std::int64_t lineNumber)
{
    return kTooManyGradientsAtLine({std::to_string(lineNumber), std::to_string(kMostGradients)});
}

// One gradient of a file, sampled into the 256 entries of a map.
struct NamedGradient {
    std::string name;
    MapTableType map;
    // The tolerance its exact synthesis uses on import: 0 when the file's
    // stops sit on map entries, 1 when they fall between entries and the
    // sampling may have rounded a channel either way.
    int synthesisTolerance = 0;
    // Set by a file of 2..255 bare colours (a short GIMP palette): they are
    // key colours spaced evenly as the generation spaces them, and map is
    // their generation. Empty for every other gradient.
    std::vector<KeyColor> evenKeys = {};
    // Set by a file whose segments are keys with kinds (a GIMP gradient with
    // curved, sine, sphere, step, HSV or off-centre segments, each ending on
    // an entry): the keys as the file made them, and map is their generation.
    std::vector<PositionedKey> keys = {};
};

// What a reader finds in a file: one or more gradients, in file order, or
// the refusal of the whole file. Warnings (a skipped noise gradient, say)
// are Italian sentences the caller shows beside the result.
struct GradientsResult {
    std::vector<NamedGradient> gradients; // non-empty exactly when failure is not set
    std::vector<std::string> warnings;
    std::optional<ImportFailure> failure;

    static GradientsResult Refusal(std::int64_t lineNumber, std::string reason)
    {
        GradientsResult result;
        result.failure = ImportFailure{lineNumber, std::move(reason)};
        return result;
    }
};

} // namespace sfumatrix::formats
