// "Mappa casuale" driven directly: its map is the design core's for the
// settings shown, and every new map goes to the trial.

#include "random_palette_dialog.h"

#include "map_strip.h"
#include "seed_field.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace sfumatrix {
namespace {

using design::HarmonyScheme;
using design::LightnessContour;
using design::RandomMethod;
using design::RandomPaletteOptions;

struct Maps {
    std::vector<MapTableType> tried;
    RandomPaletteDialog::Trial trial() { return [this](const MapTableType& map) { tried.push_back(map); }; }
};

struct Settings {
    RandomPaletteOptions options;
    const char* seedText;
};

// The settings set through the controls give the core's map for the same
// options, byte for byte, the seed read as 64 bits.
TEST(RandomPaletteDialog, TheMapIsTheCoresForTheSettingsShown)
{
    const Settings table[] = {
        {{RandomMethod::Harmony, HarmonyScheme::Analogous, 5, LightnessContour::Rising, {}, false, 1}, "1"},
        {{RandomMethod::Harmony, HarmonyScheme::Tetradic, 9, LightnessContour::Wave, {}, true, 424242}, "424242"},
        {{RandomMethod::Harmony, HarmonyScheme::SplitComplementary, 2, LightnessContour::Falling, {}, false,
          std::numeric_limits<std::uint64_t>::max()},
         "18446744073709551615"},
        {{RandomMethod::Cosine, HarmonyScheme::Analogous, 5, LightnessContour::Rising, {}, false, 99}, "99"},
        {{RandomMethod::Cosine, HarmonyScheme::Analogous, 5, LightnessContour::Rising, {}, true, 99}, "99"},
        {{RandomMethod::Walk, HarmonyScheme::Triadic, 16, LightnessContour::Falling, {}, false, 3}, "3"},
    };
    for (const Settings& settings : table) {
        Maps maps;
        RandomPaletteDialog dialog(maps.trial());
        const RandomPaletteOptions& o = settings.options;
        dialog.Method->setCurrentIndex(static_cast<int>(o.method));
        dialog.Scheme->setCurrentIndex(static_cast<int>(o.scheme));
        dialog.Keys->setValue(o.keys);
        dialog.Contour->setCurrentIndex(static_cast<int>(o.contour));
        dialog.Cyclic->setChecked(o.cyclic);
        dialog.Seed->setText(settings.seedText);
        EXPECT_EQ(dialog.map(), design::RandomPalette(o)) << settings.seedText;
        EXPECT_EQ(maps.tried.back(), dialog.map());
        EXPECT_EQ(dialog.Strip->map(), dialog.map());
    }
}

// Each change makes a map and hands it to the trial, the first one as the
// window opens.
TEST(RandomPaletteDialog, EveryChangeGoesToTheTrial)
{
    Maps maps;
    RandomPaletteDialog dialog(maps.trial());
    ASSERT_EQ(maps.tried.size(), 1u);
    EXPECT_EQ(maps.tried[0], dialog.map());
    const std::vector<std::function<void()>> changes{
        [&] { dialog.Seed->setText("5"); },        [&] { dialog.Keys->setValue(8); },
        [&] { dialog.Contour->setCurrentIndex(2); }, [&] { dialog.Scheme->setCurrentIndex(3); },
        [&] { dialog.Cyclic->setChecked(true); },  [&] { dialog.Method->setCurrentIndex(2); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        ASSERT_EQ(maps.tried.size(), i + 2);
        EXPECT_EQ(maps.tried.back(), dialog.map());
        EXPECT_EQ(dialog.map(), design::RandomPalette(dialog.options()));
    }
}

TEST(RandomPaletteDialog, UnAltraDrawsANewSeedAndANewMap)
{
    Maps maps;
    RandomPaletteDialog dialog(maps.trial());
    const std::uint64_t seed = *dialog.Seed->seed();
    const MapTableType before = dialog.map();
    dialog.Another->click();
    ASSERT_TRUE(dialog.Seed->seed());
    EXPECT_NE(*dialog.Seed->seed(), seed);
    EXPECT_NE(dialog.map(), before);
    EXPECT_EQ(dialog.map(), design::RandomPalette(dialog.options()));
    EXPECT_EQ(maps.tried.back(), dialog.map());
}

// The fields show the terms the seed draws; a term typed over makes the
// map from the terms shown, until a new seed draws them again.
TEST(RandomPaletteDialog, TypedCosineTermsAreUsedUntilTheSeedChanges)
{
    Maps maps;
    RandomPaletteDialog dialog(maps.trial());
    dialog.Method->setCurrentIndex(static_cast<int>(RandomMethod::Cosine));
    dialog.Seed->setText("77");
    const design::CosineTerms drawn = design::DrawnCosineTerms(77);
    EXPECT_NEAR(dialog.Terms[0][0]->value(), drawn.a[0], 0.0005);
    EXPECT_NEAR(dialog.Terms[3][2]->value(), drawn.d[2], 0.0005);
    EXPECT_FALSE(dialog.options().cosine);

    dialog.Terms[1][1]->setValue(0.125); // b of green
    const std::optional<design::CosineTerms> typed = dialog.options().cosine;
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->b[1], 0.125);
    EXPECT_EQ(typed->a[0], dialog.Terms[0][0]->value());
    RandomPaletteOptions expected = dialog.options();
    EXPECT_EQ(dialog.map(), design::RandomPalette(expected));
    expected.cosine.reset();
    EXPECT_NE(dialog.map(), design::RandomPalette(expected));

    dialog.Seed->setText("78");
    EXPECT_FALSE(dialog.options().cosine);
    EXPECT_NEAR(dialog.Terms[1][1]->value(), design::DrawnCosineTerms(78).b[1], 0.0005);
    EXPECT_EQ(dialog.map(), design::RandomPalette(dialog.options()));
}

// The seed field takes digits up to 2^64 - 1 and nothing beyond.
TEST(RandomPaletteDialog, TheSeedFieldHoldsSixtyFourBits)
{
    Maps maps;
    RandomPaletteDialog dialog(maps.trial());
    dialog.Seed->clear();
    QTest::keyClicks(dialog.Seed, "18446744073709551616x-");
    EXPECT_EQ(dialog.Seed->text(), "1844674407370955161");
    dialog.Seed->clear();
    QTest::keyClicks(dialog.Seed, "18446744073709551615");
    EXPECT_EQ(dialog.Seed->seed(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(dialog.options().seed, std::numeric_limits<std::uint64_t>::max());
}

} // namespace
} // namespace sfumatrix
