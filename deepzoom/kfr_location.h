#pragma once

// A Kalles Fraktaler .kfr file's location: Re, Im and Zoom as the decimals
// written, Iterations and ImagPointsUp, refused where the file asks for more
// than z^2 + c on KF's plain grid. And the location written back as a .kfr
// KF opens.

#include "colouring_model.h"
#include "kf_table.h"
#include "location.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sfumatrix::deepzoom {

// Bytes of a .kfr at most: three numbers of kMostCharacters and the rest.
inline constexpr std::size_t kMostKfrBytes = 1u << 20;

struct KfrLocation {
    Location location;
    // KF's imaginary axis grows downwards unless this is set (kf-2.15.4).
    bool imagPointsUp = false;
};

struct KfrLocationResult {
    std::optional<KfrLocation> location;
    std::string reason; // in Italian, when refused
};

// `Key: value` lines, CR LF or LF, the first of a key counting, unknown keys
// ignored. Refused: more than kMostKfrBytes; Re, Im, Zoom or Iterations
// missing; FractalType other than 0, Power other than 2, UseHybridFormula on;
// RotateAngle, StretchAngle or StretchAmount other than 0; and whatever
// ReadLocation refuses.
KfrLocationResult ReadKfrLocation(std::string_view bytes);

// The location as the deep picture samples it, imaginary axis down: with
// ImagPointsUp the mirror image in the real axis, whose counts are the very
// same at every pixel (the iteration commutes with conjugation).
Location Downward(const KfrLocation& location);

struct KfrLocationText {
    std::string text;
    std::string reason; // the colouring's refusal, else empty
};

// The .kfr text of the location, its decimals exactly as held, with the
// colour settings and keys when given (nullptr: the location alone).
KfrLocationText MakeKfrLocationText(const KfrLocation& location, const colouring::Model* model = nullptr,
                                    std::span<const colouring::Rgb8> keys = {});

} // namespace sfumatrix::deepzoom
