#include "installed_maps.h"

#include "oklab.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfumatrix::library {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

// The colour of a map at t, 0..1 over its entries.
using Formula = MapEntry (*)(double t);

MapEntry Lch(double L, double C, double h) { return design::EntryOf(design::OkLabOf(design::OkLch{L, C, h})); }

std::int16_t Channel(double v) { return static_cast<std::int16_t>(std::floor(std::clamp(v, 0.0, 1.0) * 255 + 0.5)); }

MapEntry Rgb(double r, double g, double b) { return {Channel(r), Channel(g), Channel(b)}; }

// a + b·cos(2π(c·t + d)) for each channel.
struct CosineTerms {
    double a[3], b[3], c[3], d[3];
};

MapEntry Cosine(const CosineTerms& k, double t)
{
    double v[3];
    for (int i = 0; i < 3; ++i)
        v[i] = k.a[i] + k.b[i] * std::cos(kTau * (k.c[i] * t + k.d[i]));
    return Rgb(v[0], v[1], v[2]);
}

template <int Hue>
MapEntry Ramp(double t) { return Lch(0.15 + 0.80 * t, 0.15, Hue); }

// Dark-ish ends of two hues meeting in near-white at the middle.
template <int HueLow, int HueHigh>
MapEntry Diverging(double t)
{
    const double s = std::abs(2 * t - 1);
    return Lch(0.45 + 0.52 * (1 - s), 0.15 * s, t < 0.5 ? HueLow : HueHigh);
}

constexpr CosineTerms kSunset{{0.5, 0.4, 0.35}, {0.5, 0.4, 0.35}, {1, 1, 1}, {0.5, 0.6, 0.75}};
constexpr CosineTerms kOcean{{0.2, 0.45, 0.6}, {0.2, 0.3, 0.35}, {1, 1, 1}, {0.5, 0.4, 0.3}};
constexpr CosineTerms kPastel{{0.8, 0.75, 0.8}, {0.2, 0.2, 0.2}, {1, 1, 1}, {0, 0.33, 0.67}};
constexpr CosineTerms kRainbow{{0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}, {1, 1, 1}, {0, 0.33, 0.67}};
constexpr CosineTerms kCopper{{0.5, 0.3, 0.2}, {0.5, 0.3, 0.2}, {0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}};

struct Recipe {
    const char* fileName;
    const char* formula;
    Formula colour;
    bool cyclic;
};

// The formulas, as help.txt writes them: t = (k-1)/255 over entries k = 1..256,
// or t = (k-1)/256 for a cyclic map, whose entry 256 leads back to entry 1.
const Recipe kRecipes[] = {
    {"scala-rossa.map", "OKLCH: L = 0.15 + 0.80·t, C = 0.15, h = 25°", Ramp<25>, false},
    {"scala-arancio.map", "OKLCH: L = 0.15 + 0.80·t, C = 0.15, h = 55°", Ramp<55>, false},
    {"scala-gialla.map", "OKLCH: L = 0.15 + 0.80·t, C = 0.15, h = 100°", Ramp<100>, false},
    {"scala-verde.map", "OKLCH: L = 0.15 + 0.80·t, C = 0.15, h = 145°", Ramp<145>, false},
    {"scala-turchese.map", "OKLCH: L = 0.15 + 0.80·t, C = 0.15, h = 195°", Ramp<195>, false},
    {"scala-blu.map", "OKLCH: L = 0.15 + 0.80·t, C = 0.15, h = 260°", Ramp<260>, false},
    {"scala-viola.map", "OKLCH: L = 0.15 + 0.80·t, C = 0.15, h = 305°", Ramp<305>, false},
    {"scala-magenta.map", "OKLCH: L = 0.15 + 0.80·t, C = 0.15, h = 345°", Ramp<345>, false},
    {"grigi.map", "OKLCH: L = t, C = 0", [](double t) { return Lch(t, 0, 0); }, false},
    {"divergente-blu-rosso.map",
     "OKLCH con s = |2t - 1|: L = 0.45 + 0.52·(1 - s), C = 0.15·s, h = 260° per t < 0.5, altrimenti 25°",
     Diverging<260, 25>, false},
    {"divergente-verde-viola.map",
     "OKLCH con s = |2t - 1|: L = 0.45 + 0.52·(1 - s), C = 0.15·s, h = 145° per t < 0.5, altrimenti 305°",
     Diverging<145, 305>, false},
    {"divergente-azzurro-arancio.map",
     "OKLCH con s = |2t - 1|: L = 0.45 + 0.52·(1 - s), C = 0.15·s, h = 230° per t < 0.5, altrimenti 55°",
     Diverging<230, 55>, false},
    {"coseno-tramonto.map",
     "RGB a + b·cos(2π(c·t + d)): a = b = (0.5, 0.4, 0.35), c = (1, 1, 1), d = (0.5, 0.6, 0.75); ciclica",
     [](double t) { return Cosine(kSunset, t); }, true},
    {"coseno-oceano.map",
     "RGB a + b·cos(2π(c·t + d)): a = (0.2, 0.45, 0.6), b = (0.2, 0.3, 0.35), c = (1, 1, 1), d = (0.5, 0.4, 0.3); ciclica",
     [](double t) { return Cosine(kOcean, t); }, true},
    {"coseno-pastello.map",
     "RGB a + b·cos(2π(c·t + d)): a = (0.8, 0.75, 0.8), b = (0.2, 0.2, 0.2), c = (1, 1, 1), d = (0, 0.33, 0.67); ciclica",
     [](double t) { return Cosine(kPastel, t); }, true},
    {"coseno-arcobaleno.map",
     "RGB a + b·cos(2π(c·t + d)): a = b = (0.5, 0.5, 0.5), c = (1, 1, 1), d = (0, 0.33, 0.67); ciclica",
     [](double t) { return Cosine(kRainbow, t); }, true},
    {"coseno-rame.map",
     "RGB a + b·cos(2π(c·t + d)): a = b = (0.5, 0.3, 0.2), c = (0.5, 0.5, 0.5), d = (0.5, 0.5, 0.5)",
     [](double t) { return Cosine(kCopper, t); }, false},
    {"fuoco.map", "RGB: R = 3t, G = 3t - 1, B = 3t - 2, ciascuno tra 0 e 1 (nero, rosso, giallo, bianco)",
     [](double t) { return Rgb(3 * t, 3 * t - 1, 3 * t - 2); }, false},
    {"ghiaccio.map", "RGB: R = 3t - 2, G = 3t - 1, B = 3t, ciascuno tra 0 e 1 (nero, blu, ciano, bianco)",
     [](double t) { return Rgb(3 * t - 2, 3 * t - 1, 3 * t); }, false},
    {"lava.map", "OKLCH: L = 0.15 + 0.80·t, C = 0.22·sin(πt), h = 20° + 85°·t",
     [](double t) { return Lch(0.15 + 0.80 * t, 0.22 * std::sin(std::numbers::pi * t), 20 + 85 * t); }, false},
    {"aurora.map", "OKLCH: L = 0.25 + 0.60·t, C = 0.12, h = 150° + 150°·t",
     [](double t) { return Lch(0.25 + 0.60 * t, 0.12, 150 + 150 * t); }, false},
    {"arcobaleno.map", "OKLCH: L = 0.75, C = 0.13, h = 360°·t; ciclica",
     [](double t) { return Lch(0.75, 0.13, 360 * t); }, true},
    {"ciclo-grigi.map", "OKLCH: L = 0.55 - 0.40·cos(2πt), C = 0; ciclica",
     [](double t) { return Lch(0.55 - 0.40 * std::cos(kTau * t), 0, 0); }, true},
    {"ciclo-notte.map", "OKLCH: L = 0.50 - 0.35·cos(2πt), C = 0.10, h = 260° + 60°·sin(2πt); ciclica",
     [](double t) { return Lch(0.50 - 0.35 * std::cos(kTau * t), 0.10, 260 + 60 * std::sin(kTau * t)); }, true},
    {"ciclo-oro.map", "OKLCH: L = 0.55 - 0.40·cos(2πt), C = 0.12, h = 75°; ciclica",
     [](double t) { return Lch(0.55 - 0.40 * std::cos(kTau * t), 0.12, 75); }, true},
    {"ciclo-fuoco.map", "OKLCH: L = 0.50 - 0.35·cos(2πt), C = 0.17, h = 50° - 30°·cos(2πt); ciclica",
     [](double t) { return Lch(0.50 - 0.35 * std::cos(kTau * t), 0.17, 50 - 30 * std::cos(kTau * t)); }, true},
};

} // namespace

std::vector<InstalledMap> InstalledMaps()
{
    std::vector<InstalledMap> maps;
    for (const Recipe& recipe : kRecipes) {
        InstalledMap& installed = maps.emplace_back();
        installed.fileName = recipe.fileName;
        installed.formula = recipe.formula;
        installed.cyclic = recipe.cyclic;
        const double steps = recipe.cyclic ? kMapEntries : kMapEntries - 1;
        for (int k = 1; k <= kMapEntries; ++k)
            installed.map.at(k) = recipe.colour((k - 1) / steps);
    }
    return maps;
}

} // namespace sfumatrix::library
