#include "random_palette.h"

#include "oklab.h"
#include "random_generator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace sfumatrix::design {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Where entry k (1..256) falls on 0..1: the last entry at 1, or for a cyclic
// map one step short of 1, which is the start again.
double PlaceOf(int k, bool cyclic) { return (k - 1) / (cyclic ? 256.0 : 255.0); }

OkLab Mix(const OkLab& p, const OkLab& q, double f)
{
    return {p.L + (q.L - p.L) * f, p.a + (q.a - p.a) * f, p.b + (q.b - p.b) * f};
}

// Points evenly spaced over 0..1 (the first at 0, the last at 1), joined by
// straight lines in OKLab.
MapTableType EvenlyInterpolated(const std::vector<OkLab>& points, bool cyclic)
{
    MapTableType map;
    const int segments = static_cast<int>(points.size()) - 1;
    for (int k = 1; k <= kMapEntries; ++k) {
        const double x = PlaceOf(k, cyclic) * segments;
        const int i = std::min(static_cast<int>(x), segments - 1);
        map.at(k) = EntryOf(Mix(points[static_cast<std::size_t>(i)], points[static_cast<std::size_t>(i) + 1], x - i));
    }
    return map;
}

std::vector<double> SchemeOffsets(HarmonyScheme scheme)
{
    switch (scheme) {
    case HarmonyScheme::Analogous:
        return {0, 30, 0, -30};
    case HarmonyScheme::Complementary:
        return {0, 180};
    case HarmonyScheme::SplitComplementary:
        return {0, 150, 210};
    case HarmonyScheme::Triadic:
        return {0, 120, 240};
    case HarmonyScheme::Tetradic:
        break;
    }
    return {0, 90, 180, 270};
}

// Lightness of key i of n by the contour: 0.25 to 0.9, or back, or up and down.
double ContourLightness(LightnessContour contour, int i, int n)
{
    const double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
    switch (contour) {
    case LightnessContour::Rising:
        return 0.25 + 0.65 * t;
    case LightnessContour::Falling:
        return 0.9 - 0.65 * t;
    case LightnessContour::Wave:
        break;
    }
    return 0.25 + 0.65 * 0.5 * (1.0 - std::cos(kTwoPi * t));
}

MapTableType HarmonyPalette(const RandomPaletteOptions& options, RandomGenerator& random)
{
    const std::vector<double> offsets = SchemeOffsets(options.scheme);
    const int n = std::clamp(options.keys, kFewestKeys, kMostKeys);
    const double baseHue = random.uniform(0, 360);
    std::vector<OkLab> keys;
    for (int i = 0; i < n; ++i) {
        const double jitter = random.uniform(-kHueJitter, kHueJitter);
        const double chroma = random.uniform(0.08, 0.18);
        const double hue = std::fmod(baseHue + offsets[static_cast<std::size_t>(i) % offsets.size()] + jitter + 360.0, 360.0);
        const OkLab wanted = OkLabOf(OkLch{ContourLightness(options.contour, i, n), chroma, hue});
        keys.push_back(OkLabOf(EntryOf(wanted))); // each key an entry, brought into sRGB
    }
    if (options.cyclic)
        keys.push_back(keys.front());
    return EvenlyInterpolated(keys, options.cyclic);
}

std::int16_t Encoded(double channel)
{
    if (!std::isfinite(channel)) // typed terms may be anything
        channel = 0;
    return static_cast<std::int16_t>(std::floor(std::clamp(channel, 0.0, 1.0) * 255.0 + 0.5));
}

MapTableType CosinePalette(CosineTerms terms, bool cyclic)
{
    if (cyclic)
        for (double& c : terms.c)
            c = std::round(c); // whole turns: the end meets the start
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k) {
        const double t = PlaceOf(k, cyclic);
        std::array<std::int16_t, 3> rgb{};
        for (std::size_t i = 0; i < 3; ++i)
            rgb[i] = Encoded(terms.a[i] + terms.b[i] * std::cos(kTwoPi * (terms.c[i] * t + terms.d[i])));
        map.at(k) = MapEntry{rgb[0], rgb[1], rgb[2]};
    }
    return map;
}

// Uniform Catmull-Rom between p1 and p2 at f in 0..1.
double CatmullRom(double p0, double p1, double p2, double p3, double f)
{
    const double f2 = f * f;
    const double f3 = f2 * f;
    return 0.5 * (2.0 * p1 + (p2 - p0) * f + (2.0 * p0 - 5.0 * p1 + 4.0 * p2 - p3) * f2
                  + (3.0 * p1 - p0 - 3.0 * p2 + p3) * f3);
}

MapTableType WalkPalette(const RandomPaletteOptions& options, RandomGenerator& random)
{
    const int n = std::clamp(options.keys, kFewestKeys, kMostKeys);
    std::vector<OkLab> points;
    OkLab at{random.uniform(0.2, 0.95), random.uniform(-0.1, 0.1), random.uniform(-0.1, 0.1)};
    points.push_back(at);
    for (int i = 1; i < n; ++i) {
        at.L = std::clamp(at.L + random.uniform(-0.3, 0.3), 0.2, 0.95);
        at.a = std::clamp(at.a + random.uniform(-0.1, 0.1), -0.15, 0.15);
        at.b = std::clamp(at.b + random.uniform(-0.1, 0.1), -0.15, 0.15);
        points.push_back(at);
    }
    const bool cyclic = options.cyclic;
    if (cyclic)
        points.push_back(points.front());
    const int last = static_cast<int>(points.size()) - 1;
    // Beyond the ends: the ends repeated, or for a closed walk the points
    // on the other side of the join.
    const auto point = [&](int i) -> const OkLab& {
        if (cyclic)
            i = (i % last + last) % last;
        return points[static_cast<std::size_t>(std::clamp(i, 0, last))];
    };
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k) {
        const double x = PlaceOf(k, cyclic) * last;
        const int i = std::min(static_cast<int>(x), last - 1);
        const double f = x - i;
        const OkLab& p0 = point(i - 1);
        const OkLab& p1 = point(i);
        const OkLab& p2 = point(i + 1);
        const OkLab& p3 = point(i + 2);
        map.at(k) = EntryOf({CatmullRom(p0.L, p1.L, p2.L, p3.L, f), CatmullRom(p0.a, p1.a, p2.a, p3.a, f),
                             CatmullRom(p0.b, p1.b, p2.b, p3.b, f)});
    }
    return map;
}

} // namespace

CosineTerms DrawnCosineTerms(std::uint64_t seed)
{
    RandomGenerator random(seed);
    CosineTerms terms;
    for (double& a : terms.a)
        a = random.uniform(0.35, 0.65);
    for (double& b : terms.b)
        b = random.uniform(0.25, 0.5);
    for (double& c : terms.c)
        c = random.uniform(0.5, 2.0);
    for (double& d : terms.d)
        d = random.uniform(0.0, 1.0);
    return terms;
}

MapTableType RandomPalette(const RandomPaletteOptions& options)
{
    RandomGenerator random(options.seed);
    switch (options.method) {
    case RandomMethod::Harmony:
        return HarmonyPalette(options, random);
    case RandomMethod::Cosine:
        return CosinePalette(options.cosine ? *options.cosine : DrawnCosineTerms(options.seed), options.cyclic);
    case RandomMethod::Walk:
        break;
    }
    return WalkPalette(options, random);
}

std::optional<RandomMethod> RandomMethodNamed(std::string_view name)
{
    if (name == "harmony")
        return RandomMethod::Harmony;
    if (name == "cosine")
        return RandomMethod::Cosine;
    if (name == "walk")
        return RandomMethod::Walk;
    return std::nullopt;
}

std::optional<HarmonyScheme> HarmonySchemeNamed(std::string_view name)
{
    if (name == "analogous")
        return HarmonyScheme::Analogous;
    if (name == "complementary")
        return HarmonyScheme::Complementary;
    if (name == "split-complementary")
        return HarmonyScheme::SplitComplementary;
    if (name == "triadic")
        return HarmonyScheme::Triadic;
    if (name == "tetradic")
        return HarmonyScheme::Tetradic;
    return std::nullopt;
}

std::optional<LightnessContour> LightnessContourNamed(std::string_view name)
{
    if (name == "rising")
        return LightnessContour::Rising;
    if (name == "falling")
        return LightnessContour::Falling;
    if (name == "wave")
        return LightnessContour::Wave;
    return std::nullopt;
}

} // namespace sfumatrix::design
