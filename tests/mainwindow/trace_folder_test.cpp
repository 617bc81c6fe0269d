// Where FILE.TXT lives: beside the program whenever the program may write
// there, otherwise in the user's data folder; the load writes it and printing
// reads it in the same place. The program folder's read-only state is set
// through the scripted platform here; hostile_files_test checks the real one
// as a user without root.

#include "window_fixture.h"

#include "map_file_format.h"
#include "text_lines.h"

#include <QDir>
#include <QPushButton>

namespace sfumatrix {
namespace {

class TraceFolderTest : public WindowTest {
protected:
    TraceFolderTest() { platform.dataFolder = pathInFolder("casa/.local/share/Sfumatrix"); }

    QString programTrace() const { return pathInFolder("FILE.TXT"); }
    QString dataTrace() const { return platform.dataFolder + "/FILE.TXT"; }

    void loadThreeKeys()
    {
        std::string map;
        for (int j = 1; j <= 256; ++j)
            map += std::to_string(j <= 128 ? j - 1 : 255) + " 0 " + std::to_string(j <= 128 ? 0 : j - 129) + "\r\n";
        WriteFile(pathInFolder("in.map"), map);
        platform.openNames.push_back(pathInFolder("in.map"));
        window->Command6_Click();
    }

    // Prints FILE.TXT, answering Yes; the text printed, or the message shown.
    QString print()
    {
        platform.messageAnswers.push_back(MsgButton::Yes);
        platform.printJobs.clear();
        platform.shownMessages.clear();
        window->Stampa_carica_Click();
        if (platform.printJobs.size() == 1)
            return platform.printJobs[0].text;
        return platform.shownMessages.empty() ? QString() : platform.shownMessages.back().text;
    }
};

TEST_F(TraceFolderTest, AWritableProgramFolderKeepsTheTraceAndTheDataFolderIsNotMade)
{
    loadThreeKeys();
    EXPECT_TRUE(platform.shownMessages.empty());
    EXPECT_EQ(SplitTextLines(ReadFile(programTrace())).size(), 256u);
    EXPECT_FALSE(QDir(platform.dataFolder).exists());
    EXPECT_EQ(print().toStdString(), ReadFile(programTrace()));
}

TEST_F(TraceFolderTest, AReadOnlyProgramFolderPutsTheTraceInTheDataFolderMadeForIt)
{
    platform.programFolderReadOnly = true;
    WriteFile(programTrace(), "trace of an older copy\r\n"); // e.g. left by the installer's own test
    loadThreeKeys();
    EXPECT_TRUE(platform.shownMessages.empty());
    EXPECT_EQ(state.keyCount(), 3);
    EXPECT_FALSE(window->Command6->isEnabled());
    const auto trace = SplitTextLines(ReadFile(dataTrace()));
    ASSERT_EQ(trace.size(), 256u);
    EXPECT_EQ(trace[0], "1) 0-0-0 > 0 : 1   0 : 0   0 : 0 ***");
    EXPECT_EQ(ReadFile(programTrace()), "trace of an older copy\r\n");

    // Printing reads the same place: the new trace, not the stale one.
    EXPECT_EQ(print().toStdString(), ReadFile(dataTrace()));
}

TEST_F(TraceFolderTest, PrintingBeforeAnyLoadLooksInTheDataFolderToo)
{
    platform.programFolderReadOnly = true;
    WriteFile(programTrace(), "trace of an older copy\r\n");
    EXPECT_EQ(print(), "Non è possibile stampare FILE.TXT");
}

TEST_F(TraceFolderTest, WithNoDataFolderAReadOnlyProgramFolderRefusesTheLoadAsBefore)
{
    platform.programFolderReadOnly = true;
    platform.dataFolder.clear();
    QDir(programFolder()).mkdir("FILE.TXT"); // and the program folder truly refuses the trace
    loadThreeKeys();
    ASSERT_EQ(platform.shownMessages.size(), 1u);
    EXPECT_TRUE(platform.shownMessages[0].text.startsWith("Non è possibile caricare il file "));
    EXPECT_EQ(state.keyCount(), 0);
    EXPECT_TRUE(window->Command6->isEnabled());
}

} // namespace
} // namespace sfumatrix
