// KF's colouring of (N, NF) counts: every transfer with KF's table, density,
// offset, blend and dither, against the rules worked out again here.

#include "colouring.h"
#include "kf_quotient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace sfumatrix::colouring {
namespace {

const std::vector<Rgb8> kKeys = {{255, 0, 0}, {20, 200, 40}, {0, 0, 255}, {250, 250, 250}, {9, 90, 180}};
const std::vector<std::int64_t> kWholes = {0, 1, 2, 5, 37, 250, 1000, 12345};
const std::vector<float> kFractions = {0.0f, 0.25f, 0.5f, 0.999f};

// The grid as KF-layout counts: row j holds fraction j, column i whole count i;
// one more row is inside.
struct Grid {
    int width = static_cast<int>(kWholes.size());
    int height = static_cast<int>(kFractions.size()) + 1;
    std::vector<std::uint32_t> escape;
    std::vector<float> fraction;
    Grid()
    {
        for (float nf : kFractions)
            for (std::int64_t n : kWholes) {
                escape.push_back(static_cast<std::uint32_t>(n + 1)); // KF's N is n - 1
                fraction.push_back(nf);
            }
        escape.resize(escape.size() + kWholes.size(), 0);
        fraction.resize(escape.size(), 0.0f);
    }
    Counts counts() const { return Counts{width, height, escape, fraction, {}, {}}; }
};

const char* Name(Transfer t)
{
    static const char* const names[] = {"linear", "sqrt",   "cbrt",      "root4",    "log",
                                        "loglog", "atan",   "stretched", "histogram"};
    return names[static_cast<int>(t)];
}

// KF's iteration value for a transfer, from its manual's formulas; the
// histogram and the stretch over the grid's own whole counts.
double Iter(Transfer t, std::int64_t n, float nf, bool flat)
{
    const float trans = 1.0f - nf;
    const double iter = flat ? static_cast<double>(n) : n + (1.0 - trans);
    const double lo = 0.0, hi = 12345.0;
    auto share = [](std::int64_t k) {
        int below = 0;
        for (std::int64_t w : kWholes)
            below += w < k;
        return static_cast<double>(below) / kWholes.size();
    };
    switch (t) {
    case Transfer::linear: return iter;
    case Transfer::sqrt: return std::sqrt(std::max(0.0, iter));
    case Transfer::cbrt: return std::pow(std::max(0.0, iter), 1.0 / 3.0);
    case Transfer::root4: return std::sqrt(std::sqrt(std::max(0.0, iter)));
    case Transfer::log: return std::log(std::max(1.0, iter));
    case Transfer::loglog: return std::log(1.0 + std::log(1.0 + iter));
    case Transfer::atan: return std::atan(iter);
    case Transfer::stretched: return 1024.0 * (iter - lo) / (hi - lo);
    case Transfer::histogram: {
        const double u = share(n) + (share(n + 1) - share(n)) * (iter - static_cast<double>(n));
        return 1024.0 * u;
    }
    }
    return 0.0;
}

// The channel KF writes before its dither, rounded: 255 s.
int Expected(const KfTable& table, double iter, double divisor, double offset, bool blend, int channel)
{
    if (divisor != 1.0)
        iter /= divisor;
    if (offset != 0.0)
        iter += offset;
    const auto m = static_cast<std::int64_t>(std::floor(iter));
    const double o = 1.0 - (iter - static_cast<double>(m));
    const std::int64_t col = ((m % 1024) + 1024) % 1024, next = (col + 1) % 1024;
    auto c = [&](std::int64_t i) {
        const Rgb8 e = table[static_cast<std::size_t>(i)];
        return static_cast<double>(channel == 0 ? e.r : channel == 1 ? e.g : e.b);
    };
    const double s = blend && o != 0.0 ? (c(col) * o + c(next) * (1.0 - o)) / 255.0 : c(col) / 255.0;
    return static_cast<int>(std::lround(255.0 * s));
}

TEST(KfColouring, EveryTransferWithDensityAndOffsetWithinOneOfTheRules)
{
    const Grid grid;
    const Palette palette = KeysPalette(kKeys);
    const KfTable table = MakeKfTable(kKeys);
    struct Setting {
        double divisor, offset;
        bool blend, flat;
    };
    const Setting settings[] = {{1.0, 0.0, true, false}, {0.37, 300.0, true, false}, {2.5, 1023.0, true, false},
                                {0.05, 17.0, false, false}, {3.0, 5.0, true, true}};
    for (int t = 0; t < kTransferCount; ++t)
        for (const Setting& s : settings) {
            const auto transfer = static_cast<Transfer>(t);
            SCOPED_TRACE(std::string(Name(transfer)) + ", IterDiv " + std::to_string(s.divisor) + ", offset "
                         + std::to_string(s.offset) + (s.blend ? ", smooth" : "") + (s.flat ? ", flat" : ""));
            Model model = KfPreset();
            model.transfer = transfer;
            model.iterationsPerUnit = s.divisor;
            model.offset = s.offset;
            model.blend = s.blend;
            model.count = s.flat ? Count::whole : Count::continuous;
            model.interior = MakeRgb(1, 2, 3);
            const Counts counts = grid.counts();
            std::vector<Rgb> out(counts.pixels(), 0xDEADBEEF);
            ColourImage(model, palette, counts, ImageData::Measure(model, counts), out, 2);
            int far = 0;
            for (std::size_t j = 0; j < kFractions.size(); ++j)
                for (std::size_t i = 0; i < kWholes.size(); ++i) {
                    const double iter = Iter(transfer, kWholes[i], kFractions[j], s.flat);
                    const Rgb got = out[j * kWholes.size() + i];
                    for (int c = 0; c < 3; ++c) {
                        const int value = static_cast<int>(got >> (16 - 8 * c) & 0xFF);
                        const int want = Expected(table, iter, s.divisor, s.offset, s.blend, c);
                        if (std::abs(value - want) > 1) {
                            ++far;
                            ADD_FAILURE() << "N " << kWholes[i] << ", NF " << kFractions[j] << ", channel " << c
                                          << ": " << value << " against " << want;
                        }
                    }
                }
            EXPECT_EQ(far, 0);
            for (std::size_t i = 0; i < kWholes.size(); ++i)
                EXPECT_EQ(out[kFractions.size() * kWholes.size() + i], MakeRgb(1, 2, 3)) << "inside, undithered";
        }
}

// The dither itself, exactly: each channel is floor(255 s + mask) in float, the
// mask ((x + 67 c + 236 y) 119 mod 256) / 256 at pixel (x, y).
TEST(KfColouring, DitherAddsThePixelsMaskExactly)
{
    const KfTable table = MakeKfTable(kKeys);
    for (const double position : {0.0, 3.3, 100.75, 511.5, 1023.9}) {
        for (const bool blend : {false, true})
            for (const auto& [x, y] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{5, 3}, std::pair{1919, 1079}}) {
                const Rgb got = PaintKf(table, position, blend, true, x, y);
                const auto m = static_cast<std::int64_t>(std::floor(position));
                const double o = 1.0 - (position - static_cast<double>(m));
                for (int c = 0; c < 3; ++c) {
                    auto ch = [&](std::int64_t i) {
                        const Rgb8 e = table[static_cast<std::size_t>(i % 1024)];
                        return c == 0 ? e.r : c == 1 ? e.g : e.b;
                    };
                    const float s = blend && o != 0.0 ? static_cast<float>((ch(m) * o + ch(m + 1) * (1.0 - o)) / 255.0)
                                                      : static_cast<float>(ch(m)) / 255.0f;
                    const float mask = static_cast<float>(((x + 67 * c) + 236 * y) * 119 & 255) / 256.0f;
                    const int want = static_cast<int>(255.0f * s + mask);
                    EXPECT_EQ(static_cast<int>(got >> (16 - 8 * c) & 0xFF), want)
                        << "position " << position << ", pixel " << x << "," << y << ", channel " << c;
                }
            }
    }
}

// KF's N is one less than the escape iteration: with the map as 256 keys,
// IterDiv 1/4 and no blend, a point that escaped at n is painted entry
// ((n - 1) mod 256) + 1.
TEST(KfColouring, QuarterDivisorPaintsOneMapEntryPerIterationOneBehind)
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map(k) = MapEntry{static_cast<std::int16_t>(k - 1), static_cast<std::int16_t>(255 - (k - 1)), 7};
    Model model = KfPreset();
    model.count = Count::whole;
    model.blend = false;
    model.dither = false;
    model.iterationsPerUnit = 0.25;
    const std::vector<std::uint32_t> escape = {1, 2, 256, 257, 1000};
    const Counts counts{5, 1, escape, {}, {}, {}};
    std::vector<Rgb> out(5);
    ColourImage(model, MapPalette(map, Table::kf), counts, {}, out, 1);
    for (std::size_t i = 0; i < escape.size(); ++i) {
        const int k = static_cast<int>((escape[i] - 1) % 256) + 1;
        EXPECT_EQ(out[i], MakeRgb(k - 1, 255 - (k - 1), 7)) << "n " << escape[i];
    }
}

// The blend's quotient by 255, taken without a division, rounds to the float
// the division gives, also where the product with the reciprocal lands a few
// ulps from a float's rounding midpoint: the cases a bare product gets wrong.
TEST(KfColouring, QuotientBy255RoundsAsTheDivisionNextToFloatMidpoints)
{
    int bareProductWrong = 0;
    for (int k = 1; k <= 20000; ++k) {
        const float f = static_cast<float>(k) / 20011.0f;
        const double midpoint = static_cast<double>(f) + static_cast<double>(std::nextafter(f, 2.0f) - f) / 2.0;
        double x = std::nextafter(midpoint * 255.0, 0.0);
        for (int step = 0; step < 8; ++step, x = std::nextafter(x, 1000.0)) {
            const float want = static_cast<float>(x / 255.0);
            ASSERT_EQ(QuotientBy255(x), want) << "x " << x;
            bareProductWrong += static_cast<float>(x * (1.0 / 255.0)) != want;
        }
    }
    EXPECT_GT(bareProductWrong, 0) << "the sweep no longer reaches the cases the guard is for";
}

// The whole-image painting, which works a run of pixels at a time, paints
// every pixel as PaintKf at the pixel's Position, also for counts and settings
// whose positions are negative, enormous or not finite, and for runs that end
// mid-row.
TEST(KfColouring, ImagePaintsEachPixelAsItsPosition)
{
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<float> fractions = {0.0f, 0.5f, 0.999999f, inf, -inf, std::nanf(""), -3.0f};
    const std::vector<std::uint32_t> escapes = {0, 1, 2, 255, 1000, 4000000000u};
    const int width = 67; // a run and a part
    std::vector<std::uint32_t> escape;
    std::vector<float> fraction;
    std::vector<float> phase;
    for (std::size_t i = 0; escape.size() < 3 * static_cast<std::size_t>(width); ++i) {
        escape.push_back(escapes[i % escapes.size()]);
        fraction.push_back(fractions[i % fractions.size()]);
        phase.push_back(static_cast<float>(i % 11) / 11.0f);
    }
    const Counts counts{width, 3, escape, fraction, {}, phase};
    const Palette palette = KeysPalette(kKeys);
    struct Setting {
        double perUnit, offset, phaseStrength;
        bool blend, dither, ownInterior;
    };
    const Setting settings[] = {
        {1.0, 0.0, 0.0, true, true, false},    {0.3, -7.25, 0.0, true, false, true},
        {1e-300, 0.0, 0.0, true, true, false}, {2.0, 4.5e15, 0.0, false, true, false},
        {1.0, -1e17, 0.0, true, true, true},   {0.5, 3.0, 40.0, true, true, false},
        {1.0, 0.0, 0.0, false, false, true},   {0.25, -4.5e15, 0.0, true, true, false},
    };
    for (const Transfer transfer : {Transfer::linear, Transfer::log, Transfer::histogram})
        for (const Setting& s : settings) {
            Model model = KfPreset();
            model.transfer = transfer;
            model.iterationsPerUnit = s.perUnit;
            model.offset = s.offset;
            model.phaseStrength = s.phaseStrength;
            model.blend = s.blend;
            model.dither = s.dither;
            model.interiorOwnColour = s.ownInterior;
            model.interior = MakeRgb(1, 2, 3);
            const ImageData image = ImageData::Measure(model, counts);
            std::vector<Rgb> out(counts.pixels());
            ColourImage(model, palette, counts, image, out, 2);
            for (int y = 0; y < counts.height; ++y)
                for (int x = 0; x < width; ++x) {
                    const std::size_t i = static_cast<std::size_t>(y * width + x);
                    Rgb want = model.interior;
                    if (escape[i] != 0 || !s.ownInterior) {
                        const double count = escape[i] == 0
                            ? 0.0
                            : Transferred(transfer,
                                          CountValue(model, escape[i], SplitFromFraction(escape[i], fraction[i])),
                                          image, 1024.0);
                        const double position = Position(model, count, escape[i] == 0 ? 0.0f : phase[i]);
                        want = PaintKf(palette.kf, position, s.blend, s.dither, x, y);
                    }
                    ASSERT_EQ(out[i], want) << Name(transfer) << ", per unit " << s.perUnit << ", offset " << s.offset
                                            << ", pixel " << x << "," << y;
                }
        }
}

} // namespace
} // namespace sfumatrix::colouring
