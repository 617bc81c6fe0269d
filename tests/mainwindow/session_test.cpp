// Tests resetting, exiting, printing the last load's trace, the help window and the version message.

#include "window_fixture.h"

#include "color_value.h"
#include "form2.h"
#include "text_lines.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace sfumatrix {
namespace {

using SessionTest = WindowTest;

// The question Resetta asks; when no answer is scripted it is answered No.
const MessageBoxRequest kResetQuestion = Confirmation(QStringLiteral("Si desidera veramente resettare i dati?"));

// Builds 256 lines numbered "1)" to "256)", each ending in CR LF, to serve as an existing
// FILE.TXT.
std::string TraceOfBlackOrangeWhite()
{
    std::string text;
    for (int j = 1; j <= 256; ++j)
        text += std::to_string(j) + ") riga di prova\r\n";
    return text;
}

TEST_F(SessionTest, ResetAnsweredNoChangesNothing)
{
    appendKeys({kRed, kBlue});
    window->Command2_Click();
    const PaletteState before = state;
    const auto lines = listLines();
    // No answer is scripted here, so the question gets No and the state, the list and the disabled
    // Command6 must stay as the generation left them.
    window->Resetta_Click(); // default answer: No
    EXPECT_EQ(takeMessages(), std::vector<MessageBoxRequest>{kResetQuestion});
    EXPECT_EQ(state.KeyColors, before.KeyColors);
    EXPECT_EQ(state.MapTable, before.MapTable);
    EXPECT_EQ(state.NextKeyIndex, before.NextKeyIndex);
    EXPECT_EQ(listLines(), lines);
    EXPECT_FALSE(window->Command6->isEnabled());
}

TEST_F(SessionTest, ResetAfterGeneratingRefusesSavingAndDrawsBlack)
{
    appendKeys({kRed, kBlue});
    window->Command7_Click();
    // Yes is scripted so that Command4_Click goes through with the reset.
    platform.messageAnswers = {MsgButton::Yes};
    window->Command4_Click();
    // After the reset the next key goes back to index 1, nothing counts as generated, the first
    // key is back to its default and the list shows only its header.
    EXPECT_EQ(state.NextKeyIndex, 1);
    EXPECT_EQ(state.MapGenerated, kFalse);
    EXPECT_EQ(state.KeyColors(1), KeyColor{});
    EXPECT_EQ(listLines(), (std::vector<std::string>{"", " Elenco RGB dei colori selezionati", ""}));
    EXPECT_EQ(cellColors(2), (std::vector<std::uint32_t>{kLightGrey, kLightGrey}));
    EXPECT_EQ(barColorAt(0), kLightGrey);
    EXPECT_EQ(panelText(), "Numero di colori inseriti: 0");
    EXPECT_TRUE(window->Command6->isEnabled());
    EXPECT_TRUE(window->Carica->isEnabled());
    // Clears the reset's own messages so that front() is the message from Command3_Click.
    takeMessages();
    window->Command3_Click();
    EXPECT_EQ(takeMessages().front().title, "Informazioni");
    // Once reset, generating with no keys is refused and the bar is then drawn black, where the
    // reset had left it light grey.
    window->Command7_Click(); // refused, then the all-black map
    EXPECT_EQ(barColorAt(0), kBlack);
}

TEST_F(SessionTest, ResetAfterALoadGivesThePlainCaptionAndLoadingBack)
{
    WriteFile(pathInFolder("a.map"), " 1 2 3\r\n");
    platform.openNames = {pathInFolder("a.map")};
    window->Command6_Click();
    EXPECT_EQ(window->windowTitle(), "Sfumatrix - " + pathInFolder("a.map"));
    platform.messageAnswers = {MsgButton::Yes};
    window->Command4_Click();
    EXPECT_EQ(window->windowTitle(), "Sfumatrix");
    // The Carica action is used here because the reset should give loading back; 3 keys is what
    // this one-line file is expected to give.
    platform.openNames = {pathInFolder("a.map")};
    window->Carica->trigger();
    EXPECT_EQ(state.keyCount(), 3);
}

TEST_F(SessionTest, ResetLeavesAutoRefreshAndItsLayout)
{
    appendKeys({kRed, kBlue});
    // Turns on automatic refresh and picks the Option1 layout, which the reset must then leave as
    // they are, geometry and hidden Command7 included.
    window->Check1->click();
    window->Option1->setChecked(true);
    platform.messageAnswers = {MsgButton::Yes};
    window->Command4_Click();
    EXPECT_EQ(barColorAt(0), kLightGrey);
    EXPECT_EQ(state.AutoRefresh, kTrue);
    EXPECT_EQ(window->Picture2->geometry(), QRect(8, 16, 65, 369));
    EXPECT_TRUE(window->Command7->isHidden());
    EXPECT_FALSE(window->Command2->isEnabled());
    EXPECT_FALSE(window->Genera->isEnabled());
    EXPECT_TRUE(window->Option1->isChecked());
}

TEST_F(SessionTest, ExitAsksWithThreeMsAndEndsOnlyOnYes)
{
    // The information window is opened first so the test can show that ending the program takes it
    // along.
    window->Info_programma_Click();
    window->Uscita_Click();
    // The text must match exactly, including the triple m in "programmma" that the test's name
    // refers to; the first call gets the default No.
    EXPECT_EQ(takeMessages().back(), Confirmation("Si desidera veramente uscire dal programmma?"));
    EXPECT_FALSE(platform.programEnded);
    EXPECT_TRUE(window->isVisible());
    platform.messageAnswers = {MsgButton::Yes};
    window->Uscita_Click();
    EXPECT_TRUE(platform.programEnded);
    EXPECT_FALSE(window->isVisible());
    // Lets the information window's deferred closing run before it is checked.
    QApplication::processEvents();
    EXPECT_EQ(window->infoWindow(), nullptr); // the information window went with it
}

class PrintTest : public WindowTest {
protected:
    // Scripts a single answer for the print question, Yes by default, and then starts the print.
    void print(MsgButton answer = MsgButton::Yes)
    {
        platform.messageAnswers = {answer};
        window->Stampa_carica_Click();
    }
};

// The print question comes with its own title, unlike kResetQuestion.
const MessageBoxRequest kPrintQuestion
    = Confirmation(QStringLiteral("Si desidera stampare FILE.TXT di debug mappe?"), QStringLiteral("Stampa FILE.TXT"));

TEST_F(PrintTest, NoPrintsNothing)
{
    WriteFile(pathInFolder("FILE.TXT"), TraceOfBlackOrangeWhite());
    print(MsgButton::No);
    EXPECT_EQ(takeMessages(), std::vector<MessageBoxRequest>{kPrintQuestion});
    EXPECT_TRUE(platform.printJobs.empty());
}

TEST_F(PrintTest, WithoutAnExactlyNamedFileTheresNothingToPrint)
{
    const MessageBoxRequest cannot = Failure(QStringLiteral("Non è possibile stampare FILE.TXT"));
    // Nothing named FILE.TXT exists yet, so the question is followed by the failure message.
    print();
    EXPECT_EQ(takeMessages(), (std::vector<MessageBoxRequest>{kPrintQuestion, cannot}));
    // A lower-case file.txt does not count: the name must match FILE.TXT exactly, case included.
    WriteFile(pathInFolder("file.txt"), "1) x\r\n");
    print();
    EXPECT_EQ(takeMessages(), (std::vector<MessageBoxRequest>{kPrintQuestion, cannot}));
    QDir(programFolder()).remove("file.txt");
    QDir(programFolder()).mkdir("FILE.TXT"); // a folder is not a plain file
    print();
    EXPECT_EQ(takeMessages(), (std::vector<MessageBoxRequest>{kPrintQuestion, cannot}));
    EXPECT_TRUE(platform.printJobs.empty());
}

// The load writes FILE.TXT; the two prints must give identical jobs and leave the file unchanged.
TEST_F(PrintTest, PrintsTheTraceOfTheLastLoadInCourierNewEightPoints)
{
    WriteFile(pathInFolder("in.map"), "0 0 0\r\n255 128 0\r\n");
    platform.openNames = {pathInFolder("in.map")};
    window->Command6_Click();
    const std::string trace = ReadFile(pathInFolder("FILE.TXT"));
    print();
    print();
    ASSERT_EQ(platform.printJobs.size(), 2u);
    const auto& job = platform.printJobs[0];
    EXPECT_EQ(job.fontName, "Courier New");
    EXPECT_EQ(job.pointSize, 8);
    EXPECT_EQ(job.text.toStdString(), trace); // 256 lines, each with CR LF
    EXPECT_EQ(SplitTextLines(job.text.toStdString()).size(), 256u);
    EXPECT_EQ(platform.printJobs[1].text, job.text);
    EXPECT_EQ(ReadFile(pathInFolder("FILE.TXT")), trace);
    // Written as 1 + 2: one pass for the load and one for each of the two prints.
    EXPECT_EQ(platform.eventPasses, 1 + 2);
}

TEST_F(PrintTest, APrinterFailureIsReported)
{
    WriteFile(pathInFolder("FILE.TXT"), TraceOfBlackOrangeWhite());
    platform.printerFailure = QStringLiteral("Nessuna stampante predefinita è installata.");
    print();
    // The printer's own failure text follows the usual failure message after a line break.
    EXPECT_EQ(takeMessages().back(), Failure("Non è possibile stampare FILE.TXT\nNessuna stampante predefinita è installata."));
}

class InfoWindowTest : public WindowTest {
protected:
    // Opens the window, or brings back the one already open, and returns its text; if no window
    // exists it records a failure and returns an empty string.
    QString shownText()
    {
        window->Info_programma_Click();
        QApplication::processEvents();
        Form2* info = window->infoWindow();
        EXPECT_NE(info, nullptr);
        return info ? info->Text1->toPlainText() : QString();
    }
    void closeInfo()
    {
        window->infoWindow()->Command1->click();
        QApplication::processEvents();
        // The explicit DeferredDelete pass makes the delayed deletion happen now, so infoWindow()
        // already reads null.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(window->infoWindow(), nullptr);
    }
};

TEST_F(InfoWindowTest, ShowsHelpTxtAsItIsOnEachOpening)
{
    struct Case {
        const char* name;
        std::string bytes;
        QString shown;
    };
    // An empty file is shown empty with no message, a last line with no line end still gets one,
    // and bytes that are not valid UTF-8 are read as Windows-1252, as the last expected string
    // shows.
    const Case cases[] = {
        {"empty", "", ""},
        {"last line without line end", "Riga uno\r\nRiga due", "Riga uno\nRiga due\n"},
        {"UTF-8", "Perché è così\n", QStringLiteral("Perché è così\n")},
        {"Windows-1252", "Perch\xE9 \x80 5\r\n", QStringLiteral("Perché € 5\n")},
    };
    for (const Case& c : cases) {
        WriteFile(pathInFolder("help.txt"), c.bytes);
        EXPECT_EQ(shownText(), c.shown) << c.name;
        closeInfo();
    }
    EXPECT_TRUE(platform.shownMessages.empty());
}

TEST_F(InfoWindowTest, WhileOpenItKeepsTheTextItRead)
{
    WriteFile(pathInFolder("help.txt"), "prima\r\n");
    EXPECT_EQ(shownText(), "prima\n");
    WriteFile(pathInFolder("help.txt"), "dopo\r\n");
    Form2* info = window->infoWindow();
    // The second opening must reuse the open window and keep the text it first read.
    EXPECT_EQ(shownText(), "prima\n"); // brought to the front, not read again
    EXPECT_EQ(window->infoWindow(), info);
    EXPECT_TRUE(info->isVisible());
    EXPECT_FALSE(info->isModal());
    // Size, title, layout and the OK button's text are all fixed values.
    EXPECT_EQ(info->size(), QSize(452, 213));
    EXPECT_EQ(info->windowTitle(), "Informazioni sul programma");
    EXPECT_EQ(info->Text1->geometry(), QRect(8, 8, 433, 169));
    EXPECT_EQ(info->Command1->geometry(), QRect(184, 184, 89, 25));
    EXPECT_EQ(info->Command1->text(), "&OK");
    closeInfo();
    EXPECT_EQ(shownText(), "dopo\n");
}

TEST_F(InfoWindowTest, TypingChangesNothingAndEscapeCloses)
{
    WriteFile(pathInFolder("help.txt"), "testo\r\n");
    shownText();
    Form2* info = window->infoWindow();
    // A key typed into Text1 must leave its text unchanged.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(info->Text1, &key);
    EXPECT_EQ(info->Text1->toPlainText(), "testo\n");
    // Escape sent to the window closes it; the deferred deletion is then forced so that the
    // pointer reads null.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(info, &escape);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->infoWindow(), nullptr);
}

TEST_F(InfoWindowTest, AMissingHelpFileOpensEmptyWithAMessage)
{
    // With no help.txt the window still opens, empty, and an exclamation warning with one OK
    // button is shown.
    EXPECT_EQ(shownText(), "");
    EXPECT_EQ(takeMessages(), (std::vector<MessageBoxRequest>{{QStringLiteral("Non è possibile leggere help.txt"),
                                                              QStringLiteral("Attenzione"), MsgButtons::Ok,
                                                              MsgIcon::Exclamation, MsgButton::Ok}}));
}

TEST_F(SessionTest, VersionMessage)
{
    window->Versione_Click();
    // The version message has a title of its own, "Versione del programma".
    EXPECT_EQ(takeMessages(), std::vector<MessageBoxRequest>{Information("Sfumatrix - Versione 1.2",
                                                                         "Versione del programma")});
}

} // namespace
} // namespace sfumatrix
