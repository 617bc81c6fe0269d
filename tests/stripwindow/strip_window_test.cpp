// "Editor a striscia": the key list edited on the strip through real pointer
// and key events, each edit one step of the main window's history, the
// handles kept in order and the first and last pinned.

#include "window_fixture.h"

#include "entry_strip.h"
#include "key_handles.h"
#include "main_window_tools.h"
#include "map_generation.h"
#include "positioned_keys.h"
#include "strip_window.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>

namespace sfumatrix {
namespace {

class StripWindowTest : public WindowTest {
protected:
    // Four evenly spaced keys, their map generated, and the strip open.
    void SetUp() override
    {
        appendKeys({kBlack, kRed, kGreen, kWhite});
        window->Command2->click();
        window->tools().stripAction->trigger();
        strip = window->tools().stripWindow();
        ASSERT_NE(strip, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(strip));
        handles = strip->Handles;
        ASSERT_EQ(handles->keys().size(), 4u);
    }

    std::vector<int> entries() const
    {
        std::vector<int> e;
        for (const PositionedKey& k : GradientKeysOf(state))
            e.push_back(k.position);
        return e;
    }
    QPoint handle(int key) const { return handles->handleCentre(key); }
    // The pointer on the handles row at entry `entry`, at the handles' height.
    QPoint atEntry(int entry) const
    {
        return {static_cast<int>(EntryScale{handles->width()}.middle(entry)), handle(1).y()};
    }
    void click(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(handles, Qt::LeftButton, modifiers, handle(key));
    }
    // Drags key's handle through each entry given, then lets go at the last point.
    void drag(int key, std::initializer_list<QPoint> through)
    {
        QTest::mousePress(handles, Qt::LeftButton, {}, handle(key));
        QPoint last = handle(key);
        for (QPoint at : through) {
            QTest::mouseMove(handles, at);
            last = at;
        }
        QTest::mouseRelease(handles, Qt::LeftButton, {}, last);
    }
    std::string stepToUndo() const { return static_cast<const ToolHost&>(*window).stepToUndo().value_or(""); }

    StripWindow* strip = nullptr;
    KeyHandles* handles = nullptr;
};

TEST_F(StripWindowTest, OpensFromStrumentiWithItsOwnAccessKeyAndAFreeShortcut)
{
    const QAction* action = window->tools().stripAction;
    EXPECT_EQ(action->text(), QStringLiteral("E&ditor a striscia..."));
    const QKeySequence key = QKeySequence::mnemonic(action->text());
    const QKeySequence shortcut = action->shortcut();
    ASSERT_FALSE(shortcut.isEmpty());
    for (const QAction* other : window->tools().toolsMenu->actions()) {
        if (other != action) {
            EXPECT_NE(QKeySequence::mnemonic(other->text()), key) << other->text().toStdString();
        }
    }
    for (const QAction* menu : window->menuBar()->actions())
        EXPECT_NE(QKeySequence::mnemonic(menu->text()), key) << menu->text().toStdString();
    for (const QAction* other : window->findChildren<QAction*>()) {
        if (other != action) {
            EXPECT_FALSE(other->shortcuts().contains(shortcut)) << other->text().toStdString();
        }
    }
    // Within the 800 x 600 screen of the fixture, frame and all.
    const QRect screen = platform.screenMetrics.available;
    EXPECT_TRUE(screen.contains(strip->frameGeometry())) << strip->frameGeometry().width();
    EXPECT_GE(strip->Strip->width(), 2 * 256);
}

// Each edit, one step: one undo gives back exactly the palette before it.
TEST_F(StripWindowTest, EachEditIsOneStepThatTheBarAndTheStripFollow)
{
    struct Case {
        const char* name;
        std::function<void()> act;
        std::function<void(const PaletteState& before, const std::vector<int>& was)> check;
    };
    const auto colour = [](const PaletteState& s, int key) {
        const KeyColor& k = s.KeyColors.at(key);
        return std::array<int, 3>{k.R, k.G, k.B};
    };
    const std::vector<Case> cases = {
        {"double-click on the strip adds the map's colour there",
         [&] {
             const QPoint at(static_cast<int>(EntryScale{strip->Strip->width()}.middle(40)), strip->Strip->height() / 2);
             QTest::mouseDClick(strip->Strip, Qt::LeftButton, {}, at);
         },
         [&](const PaletteState& before, const std::vector<int>&) {
             ASSERT_EQ(state.keyCount(), 5);
             EXPECT_EQ(state.KeyPositions.at(2), 40);
             const MapEntry e = before.MapTable.at(40);
             EXPECT_EQ(colour(state, 2), (std::array<int, 3>{e.R, e.G, e.B}));
             EXPECT_EQ(colour(state, 3), colour(before, 2));
         }},
        {"a drag however long",
         [&] { drag(2, {atEntry(entries()[1] + 5), atEntry(entries()[1] + 17), atEntry(entries()[1] + 30)}); },
         [&](const PaletteState& before, const std::vector<int>& was) {
             EXPECT_EQ(entries(), (std::vector<int>{1, was[1] + 30, was[2], 256}));
             EXPECT_EQ(state.keyCount(), before.keyCount());
         }},
        {"Del removes the selected key",
         [&] {
             click(3);
             QTest::keyClick(handles, Qt::Key_Delete);
         },
         [&](const PaletteState& before, const std::vector<int>& was) {
             EXPECT_EQ(entries(), (std::vector<int>{1, was[1], 256}));
             EXPECT_EQ(colour(state, 3), colour(before, 4));
         }},
        {"a handle dragged off the strip is removed",
         [&] { drag(2, {atEntry(entries()[1] + 9), handle(2) + QPoint(0, handles->height() + 60)}); },
         [&](const PaletteState& before, const std::vector<int>& was) {
             EXPECT_EQ(entries(), (std::vector<int>{1, was[2], 256}));
             EXPECT_EQ(colour(state, 2), colour(before, 3));
         }},
        {"double-click on a handle recolours it",
         [&] {
             platform.colors.push_back(kBlue);
             QTest::mouseDClick(handles, Qt::LeftButton, {}, handle(2));
         },
         [&](const PaletteState& before, const std::vector<int>& was) {
             EXPECT_EQ(colour(state, 2), (std::array<int, 3>{0, 0, 255}));
             EXPECT_EQ(entries(), was);
             EXPECT_EQ(state.positioned(), before.positioned());
         }},
        {"Shift+Right moves by eight",
         [&] {
             click(3);
             QTest::keyClick(handles, Qt::Key_Right, Qt::ShiftModifier);
         },
         [&](const PaletteState&, const std::vector<int>& was) {
             EXPECT_EQ(entries(), (std::vector<int>{1, was[1], was[2] + 8, 256}));
         }},
        {"Ins adds a key midway in the segment",
         [&] {
             click(1);
             QTest::keyClick(handles, Qt::Key_Insert);
         },
         [&](const PaletteState&, const std::vector<int>& was) {
             EXPECT_EQ(entries(), (std::vector<int>{1, (1 + was[1]) / 2, was[1], was[2], 256}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PaletteState before = state;
        const std::vector<int> was = entries();
        const std::string stepBefore = stepToUndo();
        c.act();
        EXPECT_NE(state, before);
        c.check(before, was);
        EXPECT_NE(stepToUndo(), stepBefore);
        // The bar, the listing and the strip follow at once.
        EXPECT_EQ(state.MapGenerated, kTrue);
        PaletteState generated = state;
        GenerateMapInto(generated);
        EXPECT_EQ(state.MapTable, generated.MapTable);
        ASSERT_TRUE(strip->Strip->map().has_value());
        EXPECT_EQ(*strip->Strip->map(), state.MapTable);
        EXPECT_EQ(handles->keys(), GradientKeysOf(state));
        window->tools().undoAction->trigger();
        EXPECT_EQ(state, before);
        EXPECT_EQ(stepToUndo(), stepBefore);
        EXPECT_EQ(handles->keys(), GradientKeysOf(state));
    }
}

TEST_F(StripWindowTest, ADragStaysBetweenItsNeighbours)
{
    const std::vector<int> was = entries();
    QTest::mousePress(handles, Qt::LeftButton, {}, handle(2));
    QTest::mouseMove(handles, atEntry(was[2] + 20)); // past key 3
    EXPECT_EQ(entries(), (std::vector<int>{1, was[2] - 1, was[2], 256}));
    QTest::mouseMove(handles, QPoint(0, handle(2).y())); // past key 1 and the strip's start
    EXPECT_EQ(entries(), (std::vector<int>{1, 2, was[2], 256}));
    QTest::mouseRelease(handles, Qt::LeftButton, {}, QPoint(0, handle(2).y()));
    // Two keys moved together stop where the first of them meets a neighbour.
    click(2);
    click(3, Qt::ShiftModifier);
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(handles, Qt::Key_Right, Qt::ShiftModifier);
    const std::vector<int> now = entries();
    EXPECT_EQ(now[3], 256);
    EXPECT_EQ(now[2], 255);
    EXPECT_EQ(now[2] - now[1], was[2] - 2);
}

TEST_F(StripWindowTest, TheFirstAndTheLastKeyStayPinned)
{
    const std::vector<int> was = entries();
    const std::string stepBefore = stepToUndo();
    drag(1, {atEntry(60), atEntry(100)});
    drag(4, {atEntry(200), atEntry(30)});
    click(1);
    QTest::keyClick(handles, Qt::Key_Right);
    EXPECT_EQ(entries(), was);
    EXPECT_EQ(stepToUndo(), stepBefore); // nothing moved, nothing recorded
    // A rubber band over the whole row takes every key; only the inner move.
    QTest::mousePress(handles, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseMove(handles, QPoint(handles->width() - 1, handles->height() - 1));
    QTest::mouseRelease(handles, Qt::LeftButton, {}, QPoint(handles->width() - 1, handles->height() - 1));
    EXPECT_EQ(handles->selection(), (std::vector<int>{1, 2, 3, 4}));
    QTest::keyClick(handles, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(entries(), (std::vector<int>{1, was[1] - 8, was[2] - 8, 256}));
}

TEST_F(StripWindowTest, TabGoesFromKeyToKeyAndEachIsAnnounced)
{
    handles->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitForWindowActive(strip));
    EXPECT_EQ(handles->accessibleName(), QStringLiteral("Chiave 1, voce 1, 0 0 0"));
    QTest::keyClick(handles, Qt::Key_Tab);
    EXPECT_EQ(handles->currentKey(), 2);
    EXPECT_EQ(handles->accessibleName(), QStringLiteral("Chiave 2, voce %1, 255 0 0").arg(entries()[1]));
    QTest::keyClick(handles, Qt::Key_Backtab);
    EXPECT_EQ(handles->selection(), (std::vector<int>{1}));
    // Enter recolours the current key.
    platform.colors.push_back(kBlue);
    QTest::keyClick(handles, Qt::Key_Return);
    EXPECT_EQ(state.KeyColors.at(1).B, 255);
}

} // namespace
} // namespace sfumatrix
