#pragma once

// The colour settings of a Kalles Fraktaler .kfr location (or .kfp palette):
// `Key: value` lines, CR LF or LF, the first of a key counting, unknown keys
// ignored. Read are ColorMethod, IterDiv, ColorOffset, ColorPhaseStrength,
// Smooth, Flat, InteriorColor and Colors, over KF's preset.

#include "colouring_model.h"
#include "kf_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sfumatrix::colouring {

struct KfrColouring {
    Model model;
    // The Colors: keys, 2..1024; empty when the file has no Colors: line.
    std::vector<Rgb8> keys;
};

struct KfrResult {
    std::optional<KfrColouring> settings;
    // A refusal: its reason (an Italian sentence, starting "La riga N" when
    // it concerns line N) and that line, 0 for the file as a whole.
    std::string reason;
    std::int64_t lineNumber = 0;
};

// ColorMethod 0..4 and 9..11 are transfers (KF's 0 standard, 1 square root,
// 2 cube root, 3 logarithm, 4 stretched, 9 log-log, 10 arctangent, 11 fourth
// root); 5..8 colour by the distance estimate and are refused, as is any
// other number. IterDiv must be a number above 0, ColorOffset a whole number
// 0..1023, Smooth and Flat whole numbers (non-zero: on), InteriorColor three
// components 0..255, Colors 2..1024 triples of 0..255 (a trailing incomplete
// triple left out, as KF leaves it). A file with none of these keys is
// refused.
KfrResult ReadKfrColouring(std::string_view bytes);

// The transfer of a ColorMethod number, if it is one.
std::optional<Transfer> TransferOfColorMethod(int method);

} // namespace sfumatrix::colouring
