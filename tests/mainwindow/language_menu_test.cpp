// Tests the Lingua menu: its place and access key, the choice remembered for the next start, and help.txt
// read in Italian.

#include "window_fixture.h"

#include "form2.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopeGuard>

namespace sfumatrix {
namespace {

// Settings key under which the language choice is stored; each check reads it back from
// platform.strings as a list holding one string.
const QString kLanguageKey = QStringLiteral("strumenti/lingua");
// In the steps below this message comes only when the choice would make the next start speak
// another language than the window speaks now: choosing English while Italian is spoken brings it,
// the others do not.
const MessageBoxRequest kNextStart = Information(QStringLiteral("La lingua scelta sarà usata dal prossimo avvio di Sfumatrix."));

using LanguageMenuTest = WindowTest;

TEST_F(LanguageMenuTest, StrumentiHoldsLinguaWithItsOwnAccessKey)
{
    ASSERT_NE(window->tools().languageMenu, nullptr);
    EXPECT_EQ(window->tools().languageMenu->title(), QStringLiteral("&Lingua"));
    EXPECT_TRUE(window->tools().toolsMenu->actions().contains(window->tools().languageMenu->menuAction()));
    // Counts the Strumenti items whose text holds "&L" in either case; a count of one means Lingua
    // alone uses L as its access key.
    int withL = 0;
    for (const QAction* action : window->tools().toolsMenu->actions())
        withL += action->text().contains(QStringLiteral("&L"), Qt::CaseInsensitive) ? 1 : 0;
    EXPECT_EQ(withL, 1);
    const QList<QAction*> items = window->tools().languageMenu->actions();
    // The three items are expected in exactly this order.
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), QStringLiteral("&Automatica"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("&Italiano"));
    EXPECT_EQ(items[2]->text(), QStringLiteral("&English"));
    // Nothing chosen yet: Automatica.
    for (const QAction* item : items)
        EXPECT_EQ(item->isChecked(), item == window->tools().automaticLanguage) << item->text().toStdString();
}

TEST_F(LanguageMenuTest, TheChoiceIsRememberedAndTakesEffectAtTheNextStart)
{
    // The guard writes the saved LANGUAGE back when the test ends, so later tests see the
    // environment as it was.
    const QByteArray language = qgetenv("LANGUAGE");
    const auto restore = qScopeGuard([&] { qputenv("LANGUAGE", language); });
    qputenv("LANGUAGE", "it"); // what Automatica finds
    // Each step gives a member pointer to the item to trigger, the value expected in storage, and
    // whether the next-start message should appear.
    const struct {
        QAction* MainWindowTools::*item;
        const char* stored;
        bool toldOfNextStart;
    } steps[] = {
        {&MainWindowTools::englishLanguage, "en", true},      // English from the next start, said in Italian
        {&MainWindowTools::englishLanguage, "en", false},     // the same again: nothing new
        {&MainWindowTools::automaticLanguage, "auto", false}, // the environment says Italian, as spoken now
        {&MainWindowTools::italianLanguage, "it", false},
    };
    // The steps run in order on one window, so each one starts from the choice the step before it
    // left.
    for (const auto& step : steps) {
        (window->tools().*step.item)->trigger();
        // Lets any work queued by the trigger finish before the checks.
        QApplication::processEvents();
        SCOPED_TRACE(step.stored);
        EXPECT_EQ(platform.strings[kLanguageKey], QStringList{QString::fromLatin1(step.stored)});
        EXPECT_TRUE((window->tools().*step.item)->isChecked());
        // takeMessages empties the list, so each step sees only the messages its own trigger
        // brought.
        EXPECT_EQ(takeMessages(), step.toldOfNextStart ? std::vector{kNextStart} : std::vector<MessageBoxRequest>{});
        // The window keeps speaking Italian until then.
        EXPECT_EQ(window->tools().toolsMenu->title(), QStringLiteral("S&trumenti"));
    }
}

TEST_F(LanguageMenuTest, ANewWindowShowsTheStoredChoice)
{
    // An unknown stored value such as "xx" is expected to leave Automatica checked.
    for (const auto& [stored, item] : {std::pair{"en", &MainWindowTools::englishLanguage}, {"it", &MainWindowTools::italianLanguage},
                                       {"auto", &MainWindowTools::automaticLanguage}, {"xx", &MainWindowTools::automaticLanguage}}) {
        platform.strings[kLanguageKey] = {QString::fromLatin1(stored)};
        // The new window is checked right after it is built, without Form_Load, so it reads the
        // stored choice while it is being constructed.
        Form1 fresh(state, platform, dialogs);
        EXPECT_TRUE((fresh.tools().*item)->isChecked()) << stored;
    }
}

TEST_F(LanguageMenuTest, ItalianReadsHelpTxtEvenBesideTheEnglishOne)
{
    // With both help.txt and help-en.txt present, Italian must show help.txt, with CR LF shown as
    // a plain line end.
    WriteFile(pathInFolder(QStringLiteral("help.txt")), "Aiuto\r\n");
    WriteFile(pathInFolder(QStringLiteral("help-en.txt")), "Help\r\n");
    window->Info_programma_Click();
    QApplication::processEvents();
    ASSERT_NE(window->infoWindow(), nullptr);
    EXPECT_EQ(window->infoWindow()->Text1->toPlainText(), QStringLiteral("Aiuto\n"));
}

} // namespace
} // namespace sfumatrix
