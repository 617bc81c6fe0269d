// "Regola i colori" driven directly: the map after is the design core's
// adjustment of the map before, the sliders and fields in step.

#include "color_adjust_dialog.h"

#include "map_strip.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace sfumatrix {
namespace {

MapTableType Current()
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k) {
        const int t = k - 1;
        map(k) = MapEntry{static_cast<std::int16_t>(t), static_cast<std::int16_t>((t * 5) % 256),
                          static_cast<std::int16_t>(255 - t / 2)};
    }
    return map;
}

struct Maps {
    std::vector<MapTableType> tried;
    ColorAdjustDialog::Trial trial() { return [this](const MapTableType& map) { tried.push_back(map); }; }
};

TEST(ColorAdjustDialog, OpensOnTheIdentityShowingTheMapAsItIs)
{
    Maps maps;
    ColorAdjustDialog dialog(Current(), maps.trial());
    EXPECT_TRUE(dialog.adjustment().isIdentity());
    EXPECT_EQ(dialog.map(), Current());
    EXPECT_EQ(maps.tried, std::vector<MapTableType>{Current()});
    EXPECT_EQ(dialog.Before->map(), Current());
    EXPECT_EQ(dialog.After->map(), Current());
}

struct SettingCase {
    const char* name;
    ColorAdjustDialog::Setting ColorAdjustDialog::*setting;
    double value;
    int sliderPosition;
    std::function<void(design::Adjustment&, double)> expect;
};

// A value typed in a field moves its slider and adjusts the map as the core
// does; moving the slider writes the field.
TEST(ColorAdjustDialog, EachSettingIsTheCoresAdjustmentAndItsSliderFollows)
{
    const SettingCase table[] = {
        {"tonalità", &ColorAdjustDialog::Hue, -90, -90, [](design::Adjustment& a, double v) { a.hueDegrees = v; }},
        {"croma", &ColorAdjustDialog::Chroma, 250, 250, [](design::Adjustment& a, double v) { a.chromaPercent = v; }},
        {"luminosità", &ColorAdjustDialog::Lightness, 30, 30,
         [](design::Adjustment& a, double v) { a.lightnessShift = v; }},
        {"contrasto", &ColorAdjustDialog::Contrast, 40, 40,
         [](design::Adjustment& a, double v) { a.contrastPercent = v; }},
        {"gamma", &ColorAdjustDialog::Gamma, 2.5, 40, [](design::Adjustment& a, double v) { a.gamma = v; }},
    };
    for (const SettingCase& c : table) {
        Maps maps;
        ColorAdjustDialog dialog(Current(), maps.trial());
        ColorAdjustDialog::Setting& setting = dialog.*c.setting;
        setting.field->setValue(c.value);
        EXPECT_EQ(setting.slider->value(), c.sliderPosition) << c.name;
        design::Adjustment expected;
        c.expect(expected, c.value);
        EXPECT_EQ(dialog.map(), design::AdjustedMap(Current(), expected)) << c.name;
        EXPECT_NE(dialog.map(), Current()) << c.name;
        EXPECT_EQ(maps.tried.back(), dialog.map()) << c.name;
        EXPECT_EQ(dialog.After->map(), dialog.map()) << c.name;

        setting.slider->setValue(setting.slider->minimum());
        EXPECT_DOUBLE_EQ(setting.field->value(), setting.field->minimum()) << c.name;
        c.expect(expected, setting.field->minimum());
        EXPECT_EQ(dialog.map(), design::AdjustedMap(Current(), expected)) << c.name;
    }
}

TEST(ColorAdjustDialog, ValoriInizialiBringsBackTheMapAsItWas)
{
    Maps maps;
    ColorAdjustDialog dialog(Current(), maps.trial());
    dialog.Hue.field->setValue(45);
    dialog.Gamma.field->setValue(0.5);
    dialog.Contrast.slider->setValue(150);
    const std::size_t tried = maps.tried.size();
    dialog.Reset->click();
    EXPECT_TRUE(dialog.adjustment().isIdentity());
    EXPECT_EQ(dialog.Gamma.slider->value(), 0); // gamma 1, in the middle
    EXPECT_EQ(dialog.map(), Current());
    EXPECT_EQ(maps.tried.size(), tried + 1); // one new map for the whole reset
    EXPECT_EQ(maps.tried.back(), Current());
}

} // namespace
} // namespace sfumatrix
