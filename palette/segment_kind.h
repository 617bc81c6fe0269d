#pragma once

// How one segment of a key list is interpolated: the kind is kept on the key
// that starts the segment. The default kind is the generation as it always
// was, bit for bit; the others follow GIMP's blends and colour models, plus
// OKLab (segment_kinds.h evaluates them).

#include <array>
#include <cstdint>
#include <string_view>

namespace sfumatrix {

enum class SegmentSpace : std::uint8_t {
    Rgb,    // the encoded components themselves
    OkLab,  // Björn Ottosson's OKLab
    HsvCcw, // hue increasing, as GIMP's counter-clockwise model
    HsvCw,  // hue decreasing, as GIMP's clockwise model
};

// GIMP's blend functions, in GIMP's numbering.
enum class SegmentBlend : std::uint8_t { Linear, Curved, Sine, SphereIncreasing, SphereDecreasing, Step };

struct SegmentKind {
    SegmentSpace space = SegmentSpace::Rgb;
    SegmentBlend blend = SegmentBlend::Linear;
    double midpoint = 0.5; // strictly between 0 and 1: where the blend gives half

    bool isDefault() const { return *this == SegmentKind{}; }
    friend bool operator==(const SegmentKind&, const SegmentKind&) = default;
};

// The words a key list writes them as, in the enums' order.
inline constexpr std::array<std::string_view, 4> kSpaceWords{"rgb", "oklab", "hsv-ccw", "hsv-cw"};
inline constexpr std::array<std::string_view, 6> kBlendWords{"linear",           "curved",
                                                             "sine",             "sphere-increasing",
                                                             "sphere-decreasing", "step"};
inline std::string_view SpaceWord(SegmentSpace space) { return kSpaceWords[static_cast<std::size_t>(space)]; }
inline std::string_view BlendWord(SegmentBlend blend) { return kBlendWords[static_cast<std::size_t>(blend)]; }

// Whether a midpoint can be stored: strictly between 0 and 1 (not NaN).
inline bool IsValidMidpoint(double midpoint) { return midpoint > 0.0 && midpoint < 1.0; }

// The kind of the same segment walked from its other end: hue direction and
// sphere blends swap, the midpoint goes to 1 - midpoint. Exact for every
// blend but curved, whose mirror is no power curve; it keeps its midpoint
// mirrored, the nearest curved segment in shape.
SegmentKind ReversedKind(const SegmentKind& kind);

} // namespace sfumatrix
