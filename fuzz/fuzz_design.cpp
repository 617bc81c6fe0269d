// Palette design on any numbers: OKLab colours of any bits (not numbers and
// infinities included) always give an entry of 0..255 and, when finite, an
// in-gamut colour of the same lightness (clamped); typed cosine terms of any
// bits give a map of 0..255; random palettes of any options and adjustments
// within the accepted ranges give maps of 0..255, the same twice.

#include "adjustment.h"
#include "oklab.h"
#include "random_palette.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace sfumatrix;
using namespace sfumatrix::design;

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz_design: %s\n", what);
    std::abort();
}

bool IsByte(std::int16_t c) { return c >= 0 && c <= 255; }

void CheckMap(const MapTableType& map, const char* what)
{
    for (int k = 1; k <= kMapEntries; ++k)
        if (!IsByte(map.at(k).R) || !IsByte(map.at(k).G) || !IsByte(map.at(k).B))
            Fail(what);
}

double AnyDouble(FuzzedDataProvider& input)
{
    // Any bit pattern: not a number, infinities and subnormals too.
    const auto bits = input.ConsumeIntegral<std::uint64_t>();
    double value;
    static_assert(sizeof value == sizeof bits);
    std::memcpy(&value, &bits, sizeof value);
    return input.ConsumeBool() ? value : input.ConsumeFloatingPointInRange<double>(-2, 2);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);

    const OkLab lab{AnyDouble(input), AnyDouble(input), AnyDouble(input)};
    const MapEntry entry = EntryOf(lab);
    if (!IsByte(entry.R) || !IsByte(entry.G) || !IsByte(entry.B))
        Fail("an entry outside 0..255");
    if (EntryOf(OkLabOf(entry)) != entry)
        Fail("an entry that does not come back from OKLab");
    if (std::isfinite(lab.L) && std::isfinite(lab.a) && std::isfinite(lab.b)) {
        const OkLab in = InGamutOf(lab);
        if (!InGamut(LinearOf(in)))
            Fail("a colour left outside sRGB");
        if (in.L != std::clamp(lab.L, 0.0, 1.0))
            Fail("the gamut rule changed the lightness");
    }

    RandomPaletteOptions options;
    options.method = static_cast<RandomMethod>(input.ConsumeIntegralInRange(0, 2));
    options.scheme = static_cast<HarmonyScheme>(input.ConsumeIntegralInRange(0, 4));
    options.contour = static_cast<LightnessContour>(input.ConsumeIntegralInRange(0, 2));
    options.keys = input.ConsumeIntegralInRange(-5, 40); // clamped to kFewestKeys..kMostKeys
    options.cyclic = input.ConsumeBool();
    options.seed = input.ConsumeIntegral<std::uint64_t>();
    if (options.method == RandomMethod::Cosine && input.ConsumeBool()) {
        CosineTerms terms;
        for (auto* row : {&terms.a, &terms.b, &terms.c, &terms.d})
            for (double& x : *row)
                x = AnyDouble(input);
        options.cosine = terms;
    }
    const MapTableType map = RandomPalette(options);
    CheckMap(map, "a random palette entry outside 0..255");
    if (RandomPalette(options) != map)
        Fail("the same options gave another palette");

    const Adjustment adjustment{input.ConsumeFloatingPointInRange<double>(-180, 180),
                                input.ConsumeFloatingPointInRange<double>(0, 400),
                                input.ConsumeFloatingPointInRange<double>(-100, 100),
                                input.ConsumeFloatingPointInRange<double>(0, 400),
                                input.ConsumeFloatingPointInRange<double>(0.1, 10)};
    CheckMap(AdjustedMap(map, adjustment), "an adjusted entry outside 0..255");
    if (AdjustedMap(map, Adjustment{}) != map)
        Fail("the neutral adjustment changed the map");
    return 0;
}
