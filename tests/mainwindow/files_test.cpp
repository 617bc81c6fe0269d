// Tests saving and loading .map files in the main window: exact bytes, the caption, refusals and failures that
// change nothing, and the keys a load finds.

#include "window_fixture.h"

#include "color_value.h"
#include "file_system.h"
#include "map_file_format.h"
#include "map_reader.h"
#include "text_lines.h"

#include <QAction>
#include <QDir>
#include "list_box.h"
#include <QPushButton>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sfumatrix {
namespace {

using Entries = std::function<std::array<int, 3>(int)>;

std::string MapText(const Entries& entry, const std::string& lineEnd = "\r\n", int lines = 256)
{
    std::string text;
    for (int j = 1; j <= lines; ++j) {
        const auto e = entry(j);
        text += std::to_string(e[0]) + " " + std::to_string(e[1]) + " " + std::to_string(e[2]) + lineEnd;
    }
    return text;
}

// Entry 1 is 0 0 0, entry 128 is 254 127 0, entry 129 is exactly 255 128 0 and entry 256 is 255
// 255 255, so a load finds keys at 1, 129 and 256.
std::array<int, 3> BlackOrangeWhite(int j)
{
    if (j <= 128)
        return {2 * (j - 1), j - 1, 0};
    if (j == 129)
        return {255, 128, 0};
    if (j <= 255)
        return {255, j - 1, 2 * (j - 129)};
    return {255, 255, 255};
}

// A zigzag in red that turns every fourth entry: keys at entry 1, at each
// turn, and at entry 256. Green and blue stay at 192; red ends at endRed.
Entries Zigzag(int keys, int endRed = 100)
{
    // Index 0 is left unused so that entries keep their 1-based numbers.
    std::array<int, 257> red{};
    int value = 0;
    int step = 1;
    for (int j = 1; j <= 256; ++j) {
        red[static_cast<std::size_t>(j)] = value;
        const int turns = (j - 1) / 4; // turns so far at entries 5, 9, ...
        // Flips only while turns <= keys - 2: with keys = 3, red rises 0 to 4 up to entry 5, flips
        // there and then falls to the end, giving keys at 1, 5 and 256.
        if (j > 1 && (j - 1) % 4 == 0 && turns <= keys - 2)
            step = -step;
        value += step;
    }
    // Shifts the whole curve so that entry 256 has red endRed; the turns stay where they are.
    const int shift = endRed - red[256];
    return [red, shift](int j) { return std::array<int, 3>{red[static_cast<std::size_t>(j)] + shift, 192, 192}; };
}

class FilesTest : public WindowTest {
protected:
    QString trace() const { return pathInFolder("FILE.TXT"); }

    std::vector<std::string> traceLines() const { return SplitTextLines(ReadFile(trace())); }

    // Writes the bytes, queues their path for the open dialog and clicks Command6, which opens the
    // file.
    void load(const std::string& bytes, const QString& name = "in.map")
    {
        WriteFile(pathInFolder(name), bytes);
        platform.openNames.push_back(pathInFolder(name));
        window->Command6_Click();
    }

    void generateBlackOrangeWhite()
    {
        appendKeys({kBlack, kOrange, kWhite});
        window->Command2_Click();
    }
};

const MessageBoxRequest kCannotSaveYet{
    QStringLiteral("Non è possibile salvare il file *.map se non vengono selezionati almeno 2 colori e generato il "
                   "file *.map."),
    QStringLiteral("Informazioni"), MsgButtons::Ok, MsgIcon::Exclamation, MsgButton::Ok};

// Command3 before any generation and Salva after a load both give the same refusal, and no save
// dialog is opened.
TEST_F(FilesTest, SavingIsRefusedBeforeAGenerationAndAfterALoad)
{
    window->Command3_Click();
    EXPECT_EQ(takeMessages(), std::vector<MessageBoxRequest>{kCannotSaveYet});
    load(MapText(BlackOrangeWhite));
    window->Salva_Click();
    EXPECT_EQ(takeMessages(), std::vector<MessageBoxRequest>{kCannotSaveYet});
    EXPECT_TRUE(platform.saveNames.empty());
}

TEST_F(FilesTest, SaveWritesTheMapExactlyAndNamesItInTheCaption)
{
    generateBlackOrangeWhite();
    const QString first = pathInFolder("nero arancio bianco"); // no extension added
    const QString second = pathInFolder("copia.MAP");
    // Two queued names, one for each Command3 click below.
    platform.saveNames = {first, second};
    window->Command3_Click();
    EXPECT_EQ(window->windowTitle(), "Sfumatrix - " + first);
    EXPECT_EQ(takeMessages(), std::vector<MessageBoxRequest>{Information("File " + first + " salvato con successo.")});
    window->Command3_Click();
    const std::string bytes = ReadFile(first);
    EXPECT_EQ(bytes, ReadFile(second));
    EXPECT_EQ(bytes, MapFileText(state.MapTable));
    // Each line begins with a space: " 0 0 0\r\n" is 8 bytes.
    EXPECT_EQ(bytes.substr(0, 8), " 0 0 0\r\n");
    EXPECT_EQ(SplitTextLines(bytes)[128], " 255 128 0");
    // Read back line by line it is the same map.
    EXPECT_EQ(ReadMapText(bytes).map, state.MapTable);
    // The save dialog offers the filter for .MAP files.
    EXPECT_EQ(platform.fileDialogFilters.front().front().description, "Files mappe (*.MAP)");
}

TEST_F(FilesTest, SaveOfAnAllBlackMapIs2048Bytes)
{
    appendKeys({kBlack, kBlack});
    window->Command2_Click();
    platform.saveNames = {pathInFolder("nero.map")};
    window->Command3_Click();
    // 256 lines of " 0 0 0\r\n", 8 bytes each, make 2048 bytes.
    EXPECT_EQ(ReadFile(pathInFolder("nero.map")).size(), 2048u);
}

TEST_F(FilesTest, CancelledSaveChangesNothing)
{
    generateBlackOrangeWhite();
    platform.saveNames = {std::nullopt};
    window->Command3_Click();
    EXPECT_EQ(window->windowTitle(), "Sfumatrix");
    EXPECT_TRUE(platform.shownMessages.empty());
}

TEST_F(FilesTest, FailedSaveSaysWhyKeepsTheOldFileAndTheCaption)
{
    generateBlackOrangeWhite();
    // Two targets that cannot be written: a folder with a .map name, and a path beneath a regular
    // file.
    QDir(programFolder()).mkdir("cartella.map");
    WriteFile(pathInFolder("file"), "not a folder");
    const QString targets[] = {pathInFolder("cartella.map"), pathInFolder("file/dentro.map")};
    for (const QString& target : targets) {
        platform.saveNames = {target};
        window->Command3_Click();
        const auto shown = takeMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].text.startsWith("Non è possibile salvare il file " + target + ".\n"))
            << shown[0].text.toStdString();
        // The message must carry a reason after the file's line.
        EXPECT_GT(shown[0].text.size(), ("Non è possibile salvare il file " + target + ".\n").size());
        EXPECT_EQ(shown[0].title, "Attenzione");
        EXPECT_EQ(shown[0].icon, MsgIcon::Critical);
        EXPECT_EQ(window->windowTitle(), "Sfumatrix");
    }
    EXPECT_EQ(ReadFile(pathInFolder("file")), "not a folder");
    // The one file left is "file", so a failed save leaves no temporary behind.
    EXPECT_EQ(QDir(programFolder()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary left
}

TEST(AtomicWrite, AWriteThatFailsPartWayLeavesTheOldFileWhole)
{
    QTemporaryDir folder;
    const QString target = folder.filePath("mappa.map");
    WriteFile(target, "old contents");
    // The limit is set in a child, so the test process itself keeps writing without it.
    const pid_t child = fork();
    if (child == 0) {
        // A file-size limit makes the write fail part-way, even for root.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        const FileOutcome outcome = FileSystem::writeAtomically(target, std::string(4096, 'x'));
        // _exit ends the child without the parent's exit handlers; status 0 means the write failed
        // for EFBIG and nothing else.
        _exit(!outcome.ok && outcome.reason == FileSystem::reasonForErrno(EFBIG) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFile(target), "old contents");
    // Only the target is left in the folder, still with its old contents.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"mappa.map"});
}

TEST_F(FilesTest, LoadingBlackOrangeWhiteFindsItsThreeKeys)
{
    load(MapText(BlackOrangeWhite));
    EXPECT_EQ(window->windowTitle(), "Sfumatrix - " + pathInFolder("in.map"));
    EXPECT_EQ(keyColorValues(), (std::vector<std::uint32_t>{kBlack, kOrange, kWhite}));
    EXPECT_EQ(cellColors(4), (std::vector<std::uint32_t>{kBlack, kOrange, kWhite, kLightGrey}));
    EXPECT_EQ(panelText(), "Numero di colori inseriti: 3");
    EXPECT_TRUE(platform.shownMessages.empty());
    EXPECT_FALSE(window->Command6->isEnabled());
    EXPECT_FALSE(window->Carica->isEnabled());
    EXPECT_EQ(state.MapGenerated, kFalse);
    const auto lines = listLines();
    // 3 lines, then one per key, then 4 header lines and 256 entries; the entries begin at index
    // 10, each shown as "N.R G B".
    ASSERT_EQ(lines.size(), 3u + 3u + 4u + 256u);
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7], " Sequenza in formato *.map dei colori del file");
    EXPECT_EQ(lines[8], std::string(1, ' ').append(pathInFolder("in.map").toStdString()));
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(lines[10 + 128], "129.255 128 0");
    EXPECT_EQ(barColorAt(0), kBlack);

    const auto trace = traceLines();
    ASSERT_EQ(trace.size(), 256u);
    // One trace line per entry; entries 1, 129 and 256 are marked "***", the three keys that the
    // load found.
    EXPECT_EQ(trace[0], "1) 0-0-0 > 0 : 1   0 : 1   0 : 0 ***");
    EXPECT_EQ(trace[1], "2) 2-1-0 > 1 : 1   1 : 1   0 : 0 ");
    EXPECT_EQ(trace[127], "128) 254-127-0 > 1 : 1   1 : 1   0 : 0 ");
    EXPECT_EQ(trace[128], "129) 255-128-0 > 1 : 0   1 : 1   0 : 1 ***");
    EXPECT_EQ(trace[129], "130) 255-129-2 > 0 : 0   1 : 1   1 : 1 ");
    EXPECT_EQ(trace[255], "256) 255-255-255 > 0 : 0   1 : 1   1 : 1 ***");
    EXPECT_TRUE(ReadFile(pathInFolder("FILE.TXT")).ends_with("***\r\n"));
}

TEST_F(FilesTest, ASlowRampGivesTooManyKeysAndSaysSo)
{
    // Each red value appears twice, so nearly every entry becomes a key: 254 in all, more than the
    // cells can show.
    load(MapText([](int j) { return std::array<int, 3>{(j - 1) / 2, 0, 0}; }));
    EXPECT_EQ(state.keyCount(), 254);
    EXPECT_EQ(listLines().size(), 3u + 254u + 4u + 256u);
    // Cells 1 to 56 are all coloured.
    for (int k = 1; k <= 56; ++k)
        EXPECT_NE(window->Picture1(k)->backColor(), kLightGrey) << k;
    const QString path = pathInFolder("in.map");
    EXPECT_EQ(takeMessages(), std::vector<MessageBoxRequest>{Refusal(
                                  "L'algoritmo di caricamento non è riuscito a sintetizzare un gruppo di colori dal file "
                                  + path + " che si è appena caricato.")});
    const auto trace = traceLines();
    EXPECT_EQ(trace[0], "1) 0-0-0 > 0 : 0   0 : 0   0 : 0 ***");
    EXPECT_EQ(trace[1], "2) 0-0-0 > 0 : 1   0 : 0   0 : 0 ");
    EXPECT_EQ(trace[2], "3) 1-0-0 > 1 : 0   0 : 0   0 : 0 ***");
    EXPECT_EQ(trace[3], "4) 1-0-0 > 0 : 1   0 : 0   0 : 0 ***");
    EXPECT_EQ(trace[254], "255) 127-0-0 > 1 : 0   0 : 0   0 : 0 ");
}

TEST_F(FilesTest, TheMessageComesExactlyWhenCell56IsColoured)
{
    struct Case {
        int keys;
        int endRed;
        bool message;
    };
    // 55 keys give no message, 56 keys do, and the same 56 keys ending at red 192 do not, so the
    // key count alone does not decide it.
    const Case cases[] = {{55, 100, false}, {56, 100, true}, {56, 192, false}};
    for (const Case& c : cases) {
        platform.messageAnswers = {MsgButton::Yes};
        // Command4 resets after a Yes and makes loading possible again; its message is thrown
        // away.
        window->Command4_Click(); // reset: loading is possible again
        takeMessages();
        load(MapText(Zigzag(c.keys, c.endRed)));
        EXPECT_EQ(state.keyCount(), c.keys) << c.keys;
        EXPECT_EQ(takeMessages().size(), c.message ? 1u : 0u) << c.keys << " keys, last red " << c.endRed;
    }
}

TEST_F(FilesTest, LineEndsShortFilesAndLongFiles)
{
    struct Case {
        const char* name;
        std::string bytes;
        int keys;
        std::size_t warnings;
    };
    std::string twoNumbers = MapText(BlackOrangeWhite);
    twoNumbers.replace(twoNumbers.find("\r\n20 10 0\r\n") + 2, 7, " 7 8");
    // 299 lines of 5 5 5 and a 300th of 9 9 9.
    std::string threeHundred = MapText([](int) { return std::array<int, 3>{5, 5, 5}; }, "\n", 299) + "9 9 9\n";
    const Case cases[] = {
        {"CR only", MapText(BlackOrangeWhite, "\r"), 3, 0},
        {"LF only", MapText(BlackOrangeWhite, "\n"), 3, 0},
        {"empty", "", 2, 0},
        {"two numbers on line 11", twoNumbers, 5, 1},
        {"300 lines", threeHundred, 3, 0}, // keys from entries 1, 255 and 256
    };
    for (const Case& c : cases) {
        platform.messageAnswers = {MsgButton::Yes};
        window->Command4_Click();
        takeMessages();
        load(c.bytes);
        EXPECT_EQ(state.keyCount(), c.keys) << c.name;
        EXPECT_EQ(traceLines().size(), 256u) << c.name;
        const auto shown = takeMessages();
        ASSERT_EQ(shown.size(), c.warnings) << c.name;
        for (const auto& m : shown)
            EXPECT_EQ(m, Confirmation("Problema di caricamento del file *.map : il programma cercherà comunque di "
                                      "caricare il file *.map, che probabilmente contiene righe vuote."));
    }
    // Left from the last case, the 300-line file.
    EXPECT_EQ(state.MapTable(256), (MapEntry{9, 9, 9})); // the 300th line replaced entry 256
}

TEST_F(FilesTest, ARefusedLoadChangesNothing)
{
    appendKeys({kRed, kGreen});
    WriteFile(trace(), "old trace\r\n");
    const PaletteState before = state;
    const auto listBefore = listLines();
    std::string text = MapText(BlackOrangeWhite);
    text.replace(text.find("\r\n22 11 0\r\n") + 2, 7, "5 40000 6");
    load(text);
    const auto shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], Failure("Non è possibile caricare il file " + pathInFolder("in.map")
                                + ".\nLa riga 12 contiene il valore 40000: i valori ammessi vanno da 0 a 32767."));
    // Keys, map, next index, list, cells, caption, buttons and the old trace file all stay as they
    // were before the load.
    EXPECT_EQ(state.KeyColors, before.KeyColors);
    EXPECT_EQ(state.MapTable, before.MapTable);
    EXPECT_EQ(state.NextKeyIndex, before.NextKeyIndex);
    EXPECT_EQ(listLines(), listBefore);
    EXPECT_EQ(cellColors(3), (std::vector<std::uint32_t>{kRed, kGreen, kLightGrey}));
    EXPECT_EQ(window->windowTitle(), "Sfumatrix");
    EXPECT_TRUE(window->Command6->isEnabled());
    EXPECT_TRUE(window->Carica->isEnabled());
    EXPECT_EQ(ReadFile(trace()), "old trace\r\n");
}

TEST_F(FilesTest, ALoadThatCannotWriteItsTraceChangesNothing)
{
    // A folder named FILE.TXT makes the trace impossible to write, so the load fails and adds no
    // key.
    QDir(programFolder()).mkdir("FILE.TXT"); // a folder where the trace should go
    load(MapText(BlackOrangeWhite));
    const auto shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.startsWith("Non è possibile caricare il file ")) << shown[0].text.toStdString();
    EXPECT_EQ(state.NextKeyIndex, 1);
    EXPECT_TRUE(window->Command6->isEnabled());
}

TEST_F(FilesTest, CancelledLoadChangesNothing)
{
    WriteFile(trace(), "old trace\r\n");
    // An empty answer cancels the open dialog; the old trace file is left untouched.
    platform.openNames = {std::nullopt};
    window->Carica_Click();
    EXPECT_TRUE(platform.shownMessages.empty());
    EXPECT_TRUE(window->Command6->isEnabled());
    EXPECT_EQ(window->windowTitle(), "Sfumatrix");
    EXPECT_EQ(ReadFile(trace()), "old trace\r\n");
}

} // namespace
} // namespace sfumatrix
