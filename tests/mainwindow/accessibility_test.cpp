// What assistive technology gets from the main window, through the same
// accessibility interfaces a screen reader's bridge uses.

#include "window_fixture.h"

#include "color_value.h"
#include "panel_3d.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QTest>

#include <functional>

namespace sfumatrix {
namespace {

using AccessibilityTest = WindowTest;

void ToggleThroughAccessibility(QWidget* widget)
{
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->actionInterface(), nullptr);
    ASSERT_TRUE(box->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

void PressSpace(QWidget* widget)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

struct WayToChangeTheBox {
    const char* name;
    std::function<void(QCheckBox*)> change;
};

TEST_F(AccessibilityTest, AutoRefreshFollowsTheBoxWhateverChangesIt)
{
    const WayToChangeTheBox ways[] = {
        {"mouse", [](QCheckBox* box) { box->click(); }},
        {"keyboard", [](QCheckBox* box) { PressSpace(box); }},
        {"toggle action", [](QCheckBox* box) { ToggleThroughAccessibility(box); }},
    };
    appendKeys({kBlack, kWhite});
    for (const WayToChangeTheBox& way : ways) {
        state.MapGenerated = kFalse;
        way.change(window->Check1);
        EXPECT_TRUE(window->Check1->isChecked()) << way.name;
        EXPECT_EQ(state.AutoRefresh, kTrue) << way.name;
        EXPECT_TRUE(window->Command7->isHidden()) << way.name;
        EXPECT_FALSE(window->Command2->isEnabled()) << way.name;
        EXPECT_EQ(window->Picture2->geometry(), QRect(8, 16, 65, 369)) << way.name;
        EXPECT_EQ(state.MapGenerated, kTrue) << way.name; // regenerated at once
        EXPECT_EQ(barColorAt(0), kBlack) << way.name;

        way.change(window->Check1);
        EXPECT_FALSE(window->Check1->isChecked()) << way.name;
        EXPECT_EQ(state.AutoRefresh, kFalse) << way.name;
        EXPECT_FALSE(window->Command7->isHidden()) << way.name;
        EXPECT_TRUE(window->Command2->isEnabled()) << way.name;
        EXPECT_EQ(window->Picture2->geometry(), QRect(8, 48, 65, 337)) << way.name;
    }
    EXPECT_TRUE(platform.shownMessages.empty());
}

TEST_F(AccessibilityTest, TheToggleActionSwitchesOnWithFewerThanTwoKeys)
{
    window->Picture2->setBackColor(0x123456);
    ToggleThroughAccessibility(window->Check1);
    EXPECT_EQ(state.AutoRefresh, kTrue);
    EXPECT_EQ(window->Picture2->backColor(), kLightGrey); // nothing to show, nothing said
    EXPECT_TRUE(platform.shownMessages.empty());
    appendKeys({kRed, kBlue}); // auto-refresh on: the second key generates
    EXPECT_EQ(state.MapGenerated, kTrue);
    EXPECT_EQ(barColorAt(0), kRed);
}

TEST(AccessibilityStartup, StartUpPutsTheBoxInStepWithoutRunningItsCommand)
{
    QTemporaryDir folder;
    PaletteState state;
    ScriptedPlatform platform(folder.path());
    ScriptedDialogs dialogs;
    Form1 window(state, platform, dialogs);
    {
        const QSignalBlocker quiet(window.Check1);
        window.Check1->setChecked(true);
    }
    window.Picture2->setBackColor(0x123456); // the command would clear it to grey
    window.Form_Load();
    EXPECT_FALSE(window.Check1->isChecked());
    EXPECT_EQ(state.AutoRefresh, kFalse);
    EXPECT_EQ(window.Picture2->backColor(), 0x123456u);
    EXPECT_EQ(window.Picture2->geometry(), QRect(8, 48, 65, 337));
    EXPECT_TRUE(platform.shownMessages.empty());
}

TEST_F(AccessibilityTest, ResetLeavesTheBoxAndRunsNoSwitch)
{
    appendKeys({kBlack, kWhite});
    window->Check1->click();
    platform.messageAnswers.push_back(MsgButton::Yes);
    window->Command4_Click();
    EXPECT_TRUE(window->Check1->isChecked());
    EXPECT_EQ(state.AutoRefresh, kTrue);
    EXPECT_EQ(state.MapGenerated, kFalse); // no regeneration after the reset
    EXPECT_TRUE(window->Command7->isHidden());
}

TEST_F(AccessibilityTest, TheCountPanelReadsAsTheCountItShows)
{
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(window->SSPanel1);
    ASSERT_NE(panel, nullptr);
    // Empty at start: it claims no count (a reader falls back to its frame's title).
    EXPECT_FALSE(panel->text(QAccessible::Name).contains(QStringLiteral("Numero di colori inseriti")));
    EXPECT_EQ(panel->text(QAccessible::Description), "Visualizza il numero di colori selezionati");

    appendKeys({kBlack, kOrange, kWhite});
    EXPECT_EQ(panel->text(QAccessible::Name), "Numero di colori inseriti: 3");
    platform.messageAnswers.push_back(MsgButton::Yes);
    window->Command5_Click();
    EXPECT_EQ(panel->text(QAccessible::Name), "Numero di colori inseriti: 2");
    EXPECT_EQ(panel->text(QAccessible::Name), panelText());
}

// The access key of a text ("&Modifica" gives 'm'), or none.
QChar AccessKeyOf(const QString& text)
{
    const QString mnemonic = QKeySequence::mnemonic(text).toString();
    return mnemonic.isEmpty() ? QChar() : mnemonic.back().toLower();
}

TEST_F(AccessibilityTest, EachAddedMenuOpensWithTheFirstPressOfItsAccessKey)
{
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QList<QChar> controlKeys;
    for (QAbstractButton* control : window->findChildren<QAbstractButton*>())
        controlKeys << AccessKeyOf(control->text());
    // The menus added to the form; its own two keep the keys it gave them.
    for (QAction* menu : {window->tools().editMenu->menuAction(), window->tools().toolsMenu->menuAction()}) {
        const QChar key = AccessKeyOf(menu->text());
        ASSERT_FALSE(key.isNull()) << menu->text().toStdString();
        EXPECT_FALSE(controlKeys.contains(key)) << menu->text().toStdString();
        QTest::keyClick(window.get(), static_cast<Qt::Key>(key.toUpper().unicode()), Qt::AltModifier);
        EXPECT_EQ(QApplication::activePopupWidget(), menu->menu()) << menu->text().toStdString();
        if (QWidget* open = QApplication::activePopupWidget())
            open->close();
    }
}

} // namespace
} // namespace sfumatrix
