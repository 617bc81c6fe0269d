#pragma once

#include "palette_state.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace sfumatrix::design {

enum class RandomMethod { Harmony, Cosine, Walk };
enum class HarmonyScheme { Analogous, Complementary, SplitComplementary, Triadic, Tetradic };
enum class LightnessContour { Rising, Falling, Wave };

// a + b·cos(2π(c·t + d)) per channel (R, G, B), t = (k − 1)/255.
struct CosineTerms {
    std::array<double, 3> a{};
    std::array<double, 3> b{};
    std::array<double, 3> c{};
    std::array<double, 3> d{};
};

struct RandomPaletteOptions {
    RandomMethod method = RandomMethod::Harmony;
    HarmonyScheme scheme = HarmonyScheme::Analogous;
    int keys = 5;                                     // harmony: 2..16 key colours
    LightnessContour contour = LightnessContour::Rising;
    std::optional<CosineTerms> cosine;                // cosine: typed terms; nullopt: drawn from the seed
    bool cyclic = false;                              // entry 256 joins entry 1 without a jump
    std::uint64_t seed = 0;
};

// The 256 entries the options and the seed give, the same bytes everywhere.
MapTableType RandomPalette(const RandomPaletteOptions& options);

// The cosine terms a seed draws (what the window shows to be typed over).
CosineTerms DrawnCosineTerms(std::uint64_t seed);

// Names as the batch tool and help.txt spell them ("harmony", "split-complementary"...).
std::optional<RandomMethod> RandomMethodNamed(std::string_view name);
std::optional<HarmonyScheme> HarmonySchemeNamed(std::string_view name);
std::optional<LightnessContour> LightnessContourNamed(std::string_view name);

} // namespace sfumatrix::design
