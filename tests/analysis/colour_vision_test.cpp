// Colour vision simulation: the published matrices, their blends by severity, and entries as seen.

#include "colour_vision.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sfumatrix::analysis {
namespace {

// The three views that have matrices of their own; Normal and Greyscale are checked on their own
// because they give the identity at any severity.
constexpr ColourVision kDeficiencies[] = {ColourVision::Protanopia, ColourVision::Deuteranopia,
                                          ColourVision::Tritanopia};

void ExpectMatrixNear(const Matrix3& got, const Matrix3& want, double tolerance, const char* what)
{
    // Compares all nine elements, and the message names the row and column that failed.
    for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 3; ++c)
            EXPECT_NEAR(got[r][c], want[r][c], tolerance) << what << " row " << r << " column " << c;
}

TEST(SimulationMatrix, SeverityZeroAndTheOtherViewsAreTheIdentity)
{
    const Matrix3 identity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    for (ColourVision view : kDeficiencies)
        ExpectMatrixNear(SimulationMatrix(view, 0.0), identity, 0, "severity 0");
    ExpectMatrixNear(SimulationMatrix(ColourVision::Normal, 1.0), identity, 0, "normal");
    ExpectMatrixNear(SimulationMatrix(ColourVision::Greyscale, 1.0), identity, 0, "greyscale");
}

TEST(SimulationMatrix, FullSeverityIsThePublishedMatrix)
{
    // Machado, Oliveira and Fernandes (2009), severity 1.0.
    const struct {
        ColourVision view;
        Matrix3 published;
    } cases[] = {
        {ColourVision::Protanopia,
         {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
        {ColourVision::Deuteranopia,
         {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
        {ColourVision::Tritanopia,
         {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
    };
    for (const auto& c : cases) {
        // A tolerance of 0 requires the published values to come back exactly as written.
        ExpectMatrixNear(SimulationMatrix(c.view, 1.0), c.published, 0, "1.0");
        // A severity above 1 is clamped to 1, so 7.5 gives exactly the same matrix.
        ExpectMatrixNear(SimulationMatrix(c.view, 7.5), c.published, 0, "beyond 1 clamps");
    }
    // A tenth that is not exact in binary still lands on its matrix (deuteranomaly 0.7).
    ExpectMatrixNear(SimulationMatrix(ColourVision::Deuteranopia, 0.7),
                     {{{0.457771, 0.731899, -0.189670}, {0.226409, 0.731012, 0.042579}, {-0.011595, 0.034333, 0.977261}}},
                     0, "0.7");
}

TEST(SimulationMatrix, BetweenTenthsIsTheLinearBlendOfTheNeighbours)
{
    for (ColourVision view : kDeficiencies) {
        const Matrix3 low = SimulationMatrix(view, 0.2);
        const Matrix3 high = SimulationMatrix(view, 0.3);
        Matrix3 mean{};
        for (std::size_t r = 0; r < 3; ++r)
            for (std::size_t c = 0; c < 3; ++c)
                mean[r][c] = (low[r][c] + high[r][c]) / 2;
        // A severity halfway between two tenths must give the mean of their matrices; the 1e-15
        // tolerance allows only rounding.
        ExpectMatrixNear(SimulationMatrix(view, 0.25), mean, 1e-15, "0.25");
        // Rules out 0.25 falling back on the 0.2 matrix, which would also pass if both tenths were
        // equal.
        EXPECT_NE(SimulationMatrix(view, 0.25), low);
    }
    // Not a number and below 0 are taken as no deficiency.
    EXPECT_EQ(SimulationMatrix(ColourVision::Protanopia, -1), SimulationMatrix(ColourVision::Protanopia, 0));
    // NaN must be treated like 0, which the first test showed to be the identity.
    EXPECT_EQ(SimulationMatrix(ColourVision::Protanopia, std::nan("")),
              SimulationMatrix(ColourVision::Protanopia, 0));
}

// A primary's linear colour is one column of the matrix: clamp, encode by
// hand (1.055 x^(1/2.4) - 0.055, times 255, rounded).
TEST(SimulateEntry, PrimariesAtFullSeverity)
{
    // Red under protanopia at full severity: red's linear value 0.152286 encodes as 1.055 ×
    // 0.152286^(1/2.4) - 0.055 ≈ 0.4266, times 255 ≈ 108.8, giving 109; the negative blue clamps
    // to 0.
    const struct {
        ColourVision view;
        MapEntry in;
        MapEntry out;
    } cases[] = {
        {ColourVision::Protanopia, {255, 0, 0}, {109, 95, 0}},  // 0.152286 0.114503 -0.003882
        {ColourVision::Protanopia, {0, 255, 0}, {255, 229, 0}}, // 1.052583 clamps to 1
        {ColourVision::Deuteranopia, {255, 0, 0}, {163, 144, 0}},
        {ColourVision::Deuteranopia, {0, 0, 255}, {0, 61, 251}},
        {ColourVision::Tritanopia, {255, 0, 0}, {255, 0, 15}},
        {ColourVision::Tritanopia, {0, 0, 255}, {0, 107, 150}},
        {ColourVision::Tritanopia, {300, 0, 0}, {255, 0, 15}}, // above 255 counts as 255
    };
    // The message prints the input channels, so the failing case can be identified.
    for (const auto& c : cases)
        EXPECT_EQ(SimulateEntry(c.in, c.view, 1.0), c.out) << c.in.R << " " << c.in.G << " " << c.in.B;
}

TEST(SimulateEntry, GreyscaleKeepsOkLabLightness)
{
    // Even at severity 0.3 each entry becomes a full grey at its OKLab lightness, so severity does
    // not scale these cases.
    const struct {
        MapEntry in;
        std::int16_t grey;
    } cases[] = {
        {{255, 0, 0}, 136},   // L 0.62796: 0.62796^3 = 0.24762, encoded 136.36
        {{0, 0, 255}, 86},    // L 0.45201: encoded 85.68
        {{128, 128, 128}, 128},
        {{0, 0, 0}, 0},
        {{255, 255, 255}, 255},
    };
    // All three channels must equal that one grey level.
    for (const auto& c : cases)
        EXPECT_EQ(SimulateEntry(c.in, ColourVision::Greyscale, 0.3), (MapEntry{c.grey, c.grey, c.grey}))
            << c.in.R << " " << c.in.G << " " << c.in.B;
}

TEST(SimulateMap, EveryEntryAsSimulatedAndNormalOnlyClamps)
{
    MapTableType map;
    // Red runs 0..255, green is scattered by the factor 7 and blue falls; entry 256 carries a blue
    // of 400, outside 0..255.
    for (int i = 1; i <= kMapEntries; ++i)
        map(i) = {static_cast<std::int16_t>(i - 1), static_cast<std::int16_t>((i * 7) % 256),
                  static_cast<std::int16_t>(i == 256 ? 400 : 255 - (i - 1))};
    for (ColourVision view : kDeficiencies) {
        const MapTableType out = SimulateMap(map, view, 0.63);
        for (int i = 1; i <= kMapEntries; ++i)
            ASSERT_EQ(out(i), SimulateEntry(map(i), view, 0.63)) << i;
        // At severity 0 the map comes back unchanged; entry 100 is (99, 188, 156).
        EXPECT_EQ(SimulateMap(map, view, 0.0)(100), map(100));
    }
    const MapTableType normal = SimulateMap(map, ColourVision::Normal, 1.0);
    EXPECT_EQ(normal(10), map(10));
    // Normal only clamps: entry 256, which is (255, 0, 400) because 256 × 7 is a multiple of 256,
    // comes back with blue 255.
    EXPECT_EQ(normal(256), (MapEntry{255, 0, 255}));
}

} // namespace
} // namespace sfumatrix::analysis
