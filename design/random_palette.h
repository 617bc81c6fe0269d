#pragma once

// Maps designed from a seed (harmony, cosine, walk): the same seed and options
// give the same map on every machine.

#include "palette_state.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace sfumatrix::design {

inline constexpr int kFewestKeys = 2;
inline constexpr int kMostKeys = 16;
inline constexpr double kHueJitter = 10; // harmony: each key's hue within ± this of its scheme's, degrees

enum class RandomMethod { Harmony, Cosine, Walk };
enum class HarmonyScheme { Analogous, Complementary, SplitComplementary, Triadic, Tetradic };
enum class LightnessContour { Rising, Falling, Wave };

// a + b·cos(2π(c·t + d)) per channel (R, G, B) on the encoded 0..1 scale,
// t = (k − 1)/255 (cyclic: c rounded to whole turns and t = (k − 1)/256).
// Drawn: a in 0.35..0.65, b in 0.25..0.5, c in 0.5..2, d in 0..1.
struct CosineTerms {
    std::array<double, 3> a{};
    std::array<double, 3> b{};
    std::array<double, 3> c{};
    std::array<double, 3> d{};
};

struct RandomPaletteOptions {
    RandomMethod method = RandomMethod::Harmony;
    HarmonyScheme scheme = HarmonyScheme::Analogous;
    int keys = 5;                                     // harmony: key colours; walk: control points (kFewestKeys..kMostKeys, clamped)
    LightnessContour contour = LightnessContour::Rising;
    std::optional<CosineTerms> cosine;                // cosine: typed terms; nullopt: drawn from the seed
    bool cyclic = false;                              // entry 256 joins entry 1 without a jump
    std::uint64_t seed = 0;
};

// The 256 entries the options and the seed give, the same bytes everywhere
// (help.txt and the README write down each method's rules).
MapTableType RandomPalette(const RandomPaletteOptions& options);

// The cosine terms a seed draws (what the window shows to be typed over).
CosineTerms DrawnCosineTerms(std::uint64_t seed);

// Names as the batch tool and help.txt spell them ("harmony", "split-complementary"...).
std::optional<RandomMethod> RandomMethodNamed(std::string_view name);
std::optional<HarmonyScheme> HarmonySchemeNamed(std::string_view name);
std::optional<LightnessContour> LightnessContourNamed(std::string_view name);

} // namespace sfumatrix::design
