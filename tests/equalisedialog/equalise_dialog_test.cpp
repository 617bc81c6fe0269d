// "Uniforma" driven through the keyboard: each choice gives the analysis
// core's map on trial, the use only when there is one, the scores shown.

#include "equalise_dialog.h"

#include "map_strip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace sfumatrix {
namespace {

// t grows by a quarter per entry below 100 and by one per entry from 100 on. For example, k = 1
// gives t = 0 and {10, 0, 220}, while k = 100 gives t = 25 and {35, 75, 208}. The change of pace
// leaves uneven steps to even out. Red is capped at 255 and green wraps at 200.
MapTableType Current()
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k) {
        const int t = k < 100 ? k / 4 : k - 75;
        map(k) = MapEntry{static_cast<std::int16_t>(std::min(255, 10 + t)), static_cast<std::int16_t>((t * 3) % 200),
                          static_cast<std::int16_t>(220 - t / 2)};
    }
    return map;
}

// The first 128 entries weigh 1 and the rest 9, so weighing by use must move the result.
analysis::EntryUse Use()
{
    analysis::EntryUse use{};
    for (std::size_t k = 0; k < use.size(); ++k)
        use[k] = k < 128 ? 1.0 : 9.0;
    return use;
}

// Records each map the dialog tries, in order.
struct Maps {
    std::vector<MapTableType> tried;
    EqualiseDialog::Trial trial() { return [this](const MapTableType& map) { tried.push_back(map); }; }
};

// The core's own answer for these options, with CloseCycle applied under the same measure when
// close is set. It dereferences the map, so it only serves inputs that Equalise can even out.
MapTableType Expected(analysis::EqualiseOptions options, bool close)
{
    MapTableType map = *analysis::Equalise(Current(), options).map;
    return close ? analysis::CloseCycle(map, options.measure).map : map;
}

TEST(EqualiseDialog, EveryChoiceByKeyboardTriesTheCoresMap)
{
    Maps maps;
    EqualiseDialog dialog(Current(), Use(), maps.trial());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Showing the dialog tries the default choice once, before any key is pressed.
    ASSERT_EQ(maps.tried.size(), 1u);
    EXPECT_EQ(maps.tried.back(), Expected({}, false));
    EXPECT_EQ(dialog.After->map(), Expected({}, false));
    EXPECT_EQ(dialog.Before->map(), Current());

    // Alt+M puts focus on the measure box, and Down moves it to the colour measure, which tries
    // again at once.
    QTest::keyClick(&dialog, Qt::Key_M, Qt::AltModifier);
    ASSERT_TRUE(dialog.Measure->hasFocus());
    QTest::keyClick(dialog.Measure, Qt::Key_Down);
    // The options are given in the order measure, cyclic, weights by use.
    EXPECT_EQ(maps.tried.back(), Expected({analysis::PathMeasure::colour, false, std::nullopt}, false));
    QTest::keyClick(&dialog, Qt::Key_C, Qt::AltModifier); // a button's access key clicks it once shown pressed
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.Cyclic->isChecked(); }));
    EXPECT_EQ(maps.tried.back(), Expected({analysis::PathMeasure::colour, true, std::nullopt}, false));
    QTest::keyClick(&dialog, Qt::Key_P, Qt::AltModifier); // a button's access key clicks it once shown pressed
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.WeighByUse->isChecked(); }));
    EXPECT_EQ(maps.tried.back(), Expected({analysis::PathMeasure::colour, true, Use()}, false));
    QTest::keyClick(&dialog, Qt::Key_H, Qt::AltModifier); // a button's access key clicks it once shown pressed
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.CloseCycle->isChecked(); }));
    const MapTableType all = Expected({analysis::PathMeasure::colour, true, Use()}, true);
    EXPECT_NE(all, Expected({analysis::PathMeasure::colour, true, Use()}, false)); // closing did something
    EXPECT_EQ(maps.tried.back(), all);
    EXPECT_EQ(*dialog.map(), all);

    const QString score = dialog.Score->text();
    // The score shows each value in the current locale with one decimal and " %". The value before
    // uses the map as given, the value after uses the final map, and both use colour and cyclic.
    const QString before = QLocale().toString(analysis::Unevenness(Current(), analysis::PathMeasure::colour, true), 'f', 1);
    const QString after = QLocale().toString(analysis::Unevenness(all, analysis::PathMeasure::colour, true), 'f', 1);
    EXPECT_TRUE(score.contains(before + " %") && score.contains(after + " %")) << score.toStdString();
    EXPECT_TRUE(dialog.Buttons->button(QDialogButtonBox::Ok)->isEnabled());
}

TEST(EqualiseDialog, WithoutUseTheWeightingIsOffAndAMapOfOneColourCannotBeAccepted)
{
    Maps maps;
    EqualiseDialog plain(Current(), std::nullopt, maps.trial());
    EXPECT_FALSE(plain.WeighByUse->isEnabled());
    // setChecked still ticks a disabled box; without use weights, the map must stay the default
    // one.
    plain.WeighByUse->setChecked(true); // even forced, nothing to weigh by
    EXPECT_EQ(*plain.map(), Expected({}, false));

    // Every entry has the same colour, so Equalise gives no map.
    MapTableType flat;
    for (int k = 1; k <= kMapEntries; ++k)
        flat(k) = {40, 90, 200};
    Maps flatMaps;
    EqualiseDialog one(flat, std::nullopt, flatMaps.trial());
    EXPECT_FALSE(one.map().has_value());
    EXPECT_FALSE(one.Buttons->button(QDialogButtonBox::Ok)->isEnabled());
    // Only the opening trial happens, and it offers the flat map unchanged.
    EXPECT_EQ(flatMaps.tried, std::vector<MapTableType>{flat});
    EXPECT_TRUE(one.Score->text().contains("nulla da uniformare")) << one.Score->text().toStdString();
}

} // namespace
} // namespace sfumatrix
