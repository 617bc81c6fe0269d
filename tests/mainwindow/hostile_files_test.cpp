// Files from anywhere: whatever the load or the save is given, the program
// keeps running, says clearly what went wrong, and loses nothing.

#include "window_fixture.h"

#include "color_value.h"
#include "file_system.h"
#include "list_box.h"
#include "map_file_format.h"
#include "qt_platform.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QFileInfo>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace sfumatrix {
namespace {

// User and group id that the AsNobody child switches to, and that the test folders are given with
// chown.
constexpr uid_t kNobody = 65534;

// Peak and current resident memory of this process, in kB.
long StatusKb(const char* field)
{
    // Reads /proc/self/status word by word. Each line starts with a name such as "VmRSS:" followed
    // by the value in kB.
    std::ifstream status("/proc/self/status");
    std::string name;
    long value = 0;
    while (status >> name) {
        if (name == field) {
            status >> value;
            return value;
        }
        // Skips the rest of a line whose first word is not the wanted name, up to 1 MiB of
        // characters.
        status.ignore(1 << 20, '\n');
    }
    // -1 when no line carries that name.
    return -1;
}

// Writing 5 to clear_refs resets the kernel's peak resident-set figure (VmHWM). A later read of
// VmHWM then covers only what happens after this call.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Writes a file of `total` bytes made of `unit` repeated (after `head`), a
// block at a time. The window reads regular files only, so no pipe can stand
// in for the disk space.
void WriteLargeFile(const QString& path, const std::string& head, const std::string& unit, long long total)
{
    // Plain POSIX calls with mode 0600 write the file in large blocks without keeping it in
    // memory.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    // The block is built to at least 1 MiB, then cut to whole units so no unit is split across
    // blocks. With the 11-byte line unit, 1048576 / 11 = 95325 units, so 1048575 bytes.
    std::string block;
    while (block.size() < (1 << 20))
        block += unit;
    block.resize((1 << 20) / unit.size() * unit.size());
    // written starts at the head's size, so total counts the head as well.
    long long written = ::write(fd, head.data(), head.size());
    while (written < total) {
        // The last write takes only what remains, which may be shorter than a block.
        const std::size_t n = static_cast<std::size_t>(std::min<long long>(total - written, block.size()));
        ASSERT_EQ(::write(fd, block.data(), n), static_cast<ssize_t>(n));
        written += static_cast<long long>(n);
    }
    ::close(fd);
}

// Runs body in a child process that has given up root, and reports whether it
// returned true. Permission bits stop nobody who is root.
bool AsNobody(const std::function<bool()>& body)
{
    // The child holds its own copy of the window, state and platform, so body can drive them
    // freely. Only the exit status comes back to the parent.
    const pid_t child = fork();
    if (child == 0) {
        // The group is dropped before the user, because a process that is no longer root cannot
        // change its group. Exit code 3 shows up in the parent as false.
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0)
            _exit(3);
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // True only for a normal exit with status 0. A crash or signal counts as false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class HostileFilesTest : public WindowTest {
protected:
    // Every test starts from three keys and an existing trace file with known content.
    // expectNothingChanged can then tell whether a refused load touched either.
    HostileFilesTest()
    {
        appendKeys({kRed, kGreen, kBlue});
        WriteFile(trace(), "earlier trace\r\n");
        before_ = state;
        listBefore_ = listLines();
    }

    QString trace() const { return pathInFolder("FILE.TXT"); }

    // Loads path and returns the one message the load showed.
    MessageBoxRequest loadRefused(const QString& path)
    {
        // Drains earlier messages so that only this load's messages are counted.
        takeMessages();
        platform.openNames = {path};
        window->Command6_Click();
        const auto shown = takeMessages();
        EXPECT_EQ(shown.size(), 1u) << path.toStdString();
        // Returns an empty request when nothing was shown, after the size expectation has already
        // failed.
        return shown.empty() ? MessageBoxRequest{} : shown.front();
    }

    // Nothing of the user's work changed.
    void expectNothingChanged(const char* what)
    {
        EXPECT_EQ(state.KeyColors, before_.KeyColors) << what;
        EXPECT_EQ(state.MapTable, before_.MapTable) << what;
        EXPECT_EQ(state.NextKeyIndex, before_.NextKeyIndex) << what;
        EXPECT_EQ(listLines(), listBefore_) << what;
        // The three keys fill the first cells, and the fourth, still unused, stays light grey.
        EXPECT_EQ(cellColors(4), (std::vector<std::uint32_t>{kRed, kGreen, kBlue, kLightGrey})) << what;
        // A title with no file name shows that no file was adopted.
        EXPECT_EQ(window->windowTitle(), "Sfumatrix") << what;
        EXPECT_TRUE(window->Command6->isEnabled()) << what;
        EXPECT_EQ(ReadFile(trace()), "earlier trace\r\n") << what;
    }

    PaletteState before_;
    std::vector<std::string> listBefore_;
};

TEST_F(HostileFilesTest, FilesThatAreNotTextAreRefusedAndNothingChanges)
{
    std::string random;
    // A fixed linear congruential sequence gives the same 100000 bytes on every run. Each byte is
    // taken from bits 16 to 23 of the seed.
    unsigned seed = 12345;
    for (int i = 0; i < 100000; ++i) {
        seed = seed * 1103515245u + 12345u;
        random += static_cast<char>(seed >> 16);
    }
    // The explicit length of 20 keeps the embedded NUL bytes. Building from a C string would stop
    // at the first one.
    const std::string utf16("\xFF\xFE" "2\0" "5\0" "5\0" " \0" "0\0" " \0" "0\0" "\r\0\n\0", 20);
    // The NUL case also needs its explicit length of 15, or the string would end before the NUL.
    const std::pair<const char*, std::string> cases[] = {
        {"nul.map", std::string("0 0 0\r\n1 1\0 1\r\n", 15)},
        {"random.map", random},
        {"utf16.map", utf16},
    };
    for (const auto& [name, bytes] : cases) {
        WriteFile(pathInFolder(name), bytes);
        const MessageBoxRequest shown = loadRefused(pathInFolder(name));
        EXPECT_EQ(shown.title, "Attenzione") << name;
        EXPECT_EQ(shown.icon, MsgIcon::Critical) << name;
        // Each of these cases is refused as not being a text file, rather than being parsed as
        // numbers.
        EXPECT_TRUE(shown.text.contains("il file non è un file di testo")) << shown.text.toStdString();
        expectNothingChanged(name);
    }
}

TEST_F(HostileFilesTest, AByteOrderMarkIsJustASeparator)
{
    WriteFile(pathInFolder("bom.map"), "\xEF\xBB\xBF" "10 20 30\r\n");
    platform.openNames = {pathInFolder("bom.map")};
    window->Command6_Click();
    // The line after the mark is read as the first map entry.
    EXPECT_EQ(state.MapTable(1), (MapEntry{10, 20, 30}));
}

TEST_F(HostileFilesTest, PathsThatCannotBeReadAreRefusedWithTheReason)
{
    // A folder whose name ends in .map, so only its kind can tell it apart from a file.
    QDir(programFolder()).mkdir("cartella.map");
    const std::pair<QString, QString> cases[] = {
        {pathInFolder("cartella.map"), "Il percorso indica una cartella, non un file."},
        {pathInFolder("sparito.map"), "Il file o la cartella non esiste."}, // gone between choice and read
        {pathInFolder("FILE.TXT/dentro.map"), "Una parte del percorso non è una cartella."},
    };
    for (const auto& [path, reason] : cases) {
        // The message combines the fixed opening, the path and the reason on a second line.
        EXPECT_EQ(loadRefused(path), Failure("Non è possibile caricare il file " + path + ".\n" + reason));
        expectNothingChanged(path.toUtf8().constData());
    }
}

TEST_F(HostileFilesTest, AFileWithoutReadPermissionIsRefused)
{
    const QString path = pathInFolder("segreto.map");
    // A readable map file whose only obstacle is its mode.
    WriteFile(path, MapFileText({}));
    // The program folder must be traversable (0755) for nobody. Only the file's mode 0000 then
    // stands in the way.
    chmod(QFile::encodeName(programFolder()).constData(), 0755);
    chmod(QFile::encodeName(path).constData(), 0000);
    // Runs as nobody, since root ignores permission bits. NextKeyIndex must keep the value left by
    // the fixture's three keys.
    EXPECT_TRUE(AsNobody([&] {
        platform.openNames = {path};
        platform.shownMessages.clear();
        window->Command6_Click();
        return platform.shownMessages.size() == 1
            && platform.shownMessages[0].text.endsWith("\nPermesso negato.") && state.NextKeyIndex == 4;
    }));
}

TEST_F(HostileFilesTest, AProgramFolderWhereTheTraceCannotBeWrittenRefusesTheLoad)
{
    WriteFile(pathInFolder("in.map"), " 1 2 3\r\n");
    // A regular file given as the program folder, so the trace cannot be written there.
    WriteFile(pathInFolder("not-a-folder"), "x");
    PaletteState otherState;
    ScriptedPlatform otherPlatform(pathInFolder("not-a-folder"));
    ScriptedDialogs otherDialogs;
    Form1 other(otherState, otherPlatform, otherDialogs);
    // Form_Load runs before the first command, as the fixture does for its own window.
    other.Form_Load();
    otherPlatform.openNames = {pathInFolder("in.map")};
    other.Command6_Click();
    ASSERT_EQ(otherPlatform.shownMessages.size(), 1u);
    // The refusal names the trace file that could not be written.
    EXPECT_TRUE(otherPlatform.shownMessages[0].text.contains("FILE.TXT")) << otherPlatform.shownMessages[0].text.toStdString();
    // Still 1: no key of in.map was loaded.
    EXPECT_EQ(otherState.NextKeyIndex, 1);
    EXPECT_TRUE(other.Command6->isEnabled());
}

// Installed for all users: a program folder owned by root, a user without
// root. The load still completes, with FILE.TXT in that user's data folder,
// made for it, and printing finds it there. The real permission check, no stub.
TEST_F(HostileFilesTest, AProgramFolderOwnedByRootKeepsTheTraceInTheUsersDataFolder)
{
    const QString home = pathInFolder("casa");
    QDir(programFolder()).mkdir("casa");
    // The home folder belongs to nobody, so the child can create the data folder below it.
    ASSERT_EQ(chown(QFile::encodeName(home).constData(), kNobody, kNobody), 0);
    // Mode 0755 lets nobody read the program folder but not write to it, so the trace must go
    // elsewhere.
    chmod(QFile::encodeName(programFolder()).constData(), 0755);
    WriteFile(pathInFolder("in.map"), MapFileText({}));
    chmod(QFile::encodeName(pathInFolder("in.map")).constData(), 0644);
    platform.dataFolder = home + "/.local/share/Sfumatrix";
    EXPECT_TRUE(AsNobody([&] {
        platform.openNames = {pathInFolder("in.map")};
        platform.shownMessages.clear();
        window->Command6_Click();
        // The empty-table map loads as two keys without any message, and the trace in the data
        // folder starts with the line for the first key.
        const bool loaded = platform.shownMessages.empty() && state.keyCount() == 2
            && ReadFile(platform.dataFolder + "/FILE.TXT").starts_with("1) 0-0-0 > 0 : 0   0 : 0   0 : 0 ***\r\n");
        // Yes answers the print confirmation.
        platform.messageAnswers = {MsgButton::Yes};
        window->Stampa_carica_Click();
        // The single message is the print question, and the one print job carries exactly the
        // trace from the data folder.
        return loaded && platform.shownMessages.size() == 1 && platform.printJobs.size() == 1
            && platform.printJobs[0].text.toStdString() == ReadFile(platform.dataFolder + "/FILE.TXT");
    }));
    EXPECT_EQ(ReadFile(trace()), "earlier trace\r\n"); // the program folder kept its own
}

// The real platform asks the desktop for that data folder.
TEST(TraceFolder, TheRealPlatformFallsBackToTheDesktopsDataFolder)
{
    QTemporaryDir folder;
    const QString dataHome = folder.filePath("dati");
    QDir(folder.path()).mkdir("dati");
    // The data home belongs to nobody, so the folder can be created inside it.
    ASSERT_EQ(chown(QFile::encodeName(dataHome).constData(), kNobody, kNobody), 0);
    chmod(QFile::encodeName(folder.path()).constData(), 0755);
    EXPECT_TRUE(AsNobody([&] {
        // Set only in the child, so writableLocation resolves below dataHome without affecting
        // other tests.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
        const QtPlatform real;
        const QString expected = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        // Nobody cannot write in the program folder, so traceFolder must be the desktop's data
        // location, existing and writable.
        return !real.canWriteIn(real.programFolder()) && expected.startsWith(dataHome + "/")
            && real.traceFolder() == expected && QDir(expected).exists() && real.canWriteIn(expected);
    }));
}

TEST_F(HostileFilesTest, SpacesAccentsAndTheLongestNameRoundTrip)
{
    // Generates first, so the saves have a map to write.
    window->Command2_Click();
    // è takes two bytes in UTF-8: 125 × 2 + 5 = 255.
    const QString longName = QString(QChar(0xE8)).repeated(125) + "x.map"; // 255 bytes in UTF-8
    ASSERT_EQ(longName.toUtf8().size(), 255);
    QDir(programFolder()).mkdir("mappe è già qui");
    for (const QString& path : {pathInFolder("mappe è già qui/sfumatura rossa.map"), pathInFolder(longName)}) {
        platform.saveNames = {path};
        // Each successful save puts the saved path in the title.
        window->Command3_Click();
        EXPECT_EQ(window->windowTitle(), "Sfumatrix - " + path);
        EXPECT_EQ(ReadFile(path), MapFileText(state.MapTable)) << path.toStdString();
    }
    platform.messageAnswers = {MsgButton::Yes};
    // Reset confirmed with Yes, so the keys checked next come only from the loaded file.
    window->Command4_Click();
    platform.openNames = {pathInFolder(longName)};
    window->Command6_Click();
    // Loading the saved map recovers exactly the three keys.
    EXPECT_EQ(keyColorValues(), (std::vector<std::uint32_t>{kRed, kGreen, kBlue}));
    // The listing shows the loaded path after the header and key lines, with one leading space.
    EXPECT_EQ(listLines()[3 + 3 + 2], std::string(1, ' ').append(pathInFolder(longName).toStdString()));
}

class HostileSaveTest : public HostileFilesTest {
protected:
    // Every save test starts with a generated map, so only the target can cause a refusal.
    HostileSaveTest() { window->Command2_Click(); }

    // Saves to path and returns the message shown.
    MessageBoxRequest saveRefused(const QString& path)
    {
        // Earlier messages are drained so only this save's are counted.
        takeMessages();
        platform.saveNames = {path};
        window->Command3_Click();
        const auto shown = takeMessages();
        EXPECT_EQ(shown.size(), 1u);
        // A refused save leaves the title without a file name.
        EXPECT_EQ(window->windowTitle(), "Sfumatrix");
        return shown.empty() ? MessageBoxRequest{} : shown.front();
    }
};

TEST_F(HostileSaveTest, AReadOnlyFileIsNotReplaced)
{
    const QString path = pathInFolder("protetta.map");
    WriteFile(path, "keep me\r\n");
    // Mode 0444 marks the existing file read-only. The save must refuse and leave its content
    // alone.
    chmod(QFile::encodeName(path).constData(), 0444);
    EXPECT_EQ(saveRefused(path), Failure("Non è possibile salvare il file " + path
                                         + ".\nIl file esistente è di sola lettura."));
    EXPECT_EQ(ReadFile(path), "keep me\r\n");
}

// The batch tool's rules for -o: a link is followed, a FIFO with a reader is
// written in place, one without is refused rather than waited on.
TEST_F(HostileSaveTest, AFifoIsWrittenInPlaceAndALinkFollowed)
{
    const QString fifo = pathInFolder("canale.map");
    const QByteArray native = QFile::encodeName(fifo);
    // A FIFO with no reader yet. The first save must refuse instead of blocking.
    ASSERT_EQ(mkfifo(native.constData(), 0600), 0);
    EXPECT_EQ(saveRefused(fifo), Failure("Non è possibile salvare il file " + fifo
                                         + ".\nNessun processo legge dal canale o dal dispositivo."));
    std::string got;
    // Reads until the writer closes, collecting everything the save wrote.
    std::thread reader([&] {
        const int fd = ::open(native.constData(), O_RDONLY);
        char buffer[4096];
        for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            got.append(buffer, static_cast<std::size_t>(n));
        ::close(fd);
    });
    // The reader's open waits for a writer, and the save refuses until a
    // reader is there: the save is tried until it is.
    const QString saved = "Sfumatrix - " + fifo;
    // Up to 10000 tries, 1 ms apart. The title gains the path once a save has found the reader.
    for (int tries = 0; tries < 10000 && window->windowTitle() != saved; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        platform.saveNames = {fifo};
        window->Command3_Click();
    }
    if (window->windowTitle() != saved)
        ::close(::open(native.constData(), O_WRONLY | O_NONBLOCK)); // lets the reader go
    reader.join();
    EXPECT_EQ(window->windowTitle(), saved);
    // The reader received exactly the map text.
    EXPECT_EQ(got, MapFileText(state.MapTable));
    // The FIFO is still there and was not replaced by a regular file.
    EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());

    QDir(programFolder()).mkdir("altrove");
    WriteFile(pathInFolder("altrove/vera.map"), "old\r\n");
    // The relative target is resolved from the link's own folder.
    ASSERT_TRUE(QFile::link("altrove/vera.map", pathInFolder("collegamento.map")));
    platform.saveNames = {pathInFolder("collegamento.map")};
    window->Command3_Click();
    EXPECT_EQ(window->windowTitle(), "Sfumatrix - " + pathInFolder("collegamento.map"));
    // The save wrote through the link into its target.
    EXPECT_EQ(ReadFile(pathInFolder("altrove/vera.map")), MapFileText(state.MapTable));
    // The link itself remains a link.
    EXPECT_TRUE(QFileInfo(pathInFolder("collegamento.map")).isSymLink());
    // Nothing besides the target is left in its folder, so no extra file was created there.
    EXPECT_EQ(QDir(pathInFolder("altrove")).entryList(QDir::Files | QDir::Hidden), QStringList{"vera.map"});
}

TEST_F(HostileSaveTest, AFolderWithoutWritePermissionKeepsItsFile)
{
    const QString folder = pathInFolder("sola lettura");
    QDir(programFolder()).mkdir("sola lettura");
    const QString path = folder + "/mappa.map";
    WriteFile(path, "keep me\r\n");
    chmod(QFile::encodeName(programFolder()).constData(), 0755);
    chmod(QFile::encodeName(path).constData(), 0666);
    // The file is writable (0666) but its folder is not (0555). The save is still refused with the
    // permission message, and the file is kept.
    chmod(QFile::encodeName(folder).constData(), 0555);
    EXPECT_TRUE(AsNobody([&] {
        platform.saveNames = {path};
        platform.shownMessages.clear();
        window->Command3_Click();
        return platform.shownMessages.size() == 1
            && platform.shownMessages[0].text.endsWith("\nPermesso negato.")
            && window->windowTitle() == "Sfumatrix";
    }));
    EXPECT_EQ(ReadFile(path), "keep me\r\n");
}

TEST_F(HostileSaveTest, AFullFileSystemKeepsTheOldFile)
{
    const QString mountPoint = pathInFolder("piccolo");
    QDir(programFolder()).mkdir("piccolo");
    const QByteArray native = QFile::encodeName(mountPoint);
    const QString path = mountPoint + "/mappa.map";
    // Mounting needs privileges. Without them the else branch tests the same case with a file-size
    // limit.
    if (mount("tmpfs", native.constData(), "tmpfs", 0, "size=8k") == 0) {
        // 8 kB holds the old file and part of a new one of 3 kB, not two whole ones.
        WriteFile(path, std::string(5000, '9'));
        const MessageBoxRequest shown = saveRefused(path);
        EXPECT_TRUE(shown.text.endsWith("\nSpazio su disco esaurito.")) << shown.text.toStdString();
        EXPECT_EQ(ReadFile(path), std::string(5000, '9'));
        // Only the old file remains, with no partial new one beside it.
        EXPECT_EQ(QDir(mountPoint).entryList(QDir::Files | QDir::Hidden).size(), 1);
        umount(native.constData());
    } else {
        // Where mounting is not allowed, a file-size limit makes the write fail part-way.
        WriteFile(path, "keep me\r\n");
        // Forked so the size limit and the ignored signal apply only to the child.
        const pid_t child = fork();
        if (child == 0) {
            // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of killing
            // the process.
            std::signal(SIGXFSZ, SIG_IGN);
            // A 1000-byte limit, well below the size of the map text being saved.
            const rlimit limit{1000, 1000};
            setrlimit(RLIMIT_FSIZE, &limit);
            platform.saveNames = {path};
            platform.shownMessages.clear();
            window->Command3_Click();
            _exit(platform.shownMessages.size() == 1 && platform.shownMessages[0].icon == MsgIcon::Critical ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        // The parent checks that the old content survived the failed save.
        EXPECT_EQ(ReadFile(path), "keep me\r\n");
    }
}

// Half a gigabyte, eight times the bound. Memory stays bounded because only
// the first three numbers of a line are kept.
class HugeFilesTest : public WindowTest {
protected:
    // Removes the half-gigabyte files so they do not stay in the folder after the test.
    ~HugeFilesTest() override
    {
        for (const char* name : {"grande.map", "riga.map"})
            QFile::remove(pathInFolder(name));
    }
};

TEST_F(HugeFilesTest, HalfAGigabyteOfLinesLoadsInBoundedMemory)
{
    const QString path = pathInFolder("grande.map");
    const std::string line = " 10 20 30\r\n";
    // The largest multiple of the 11-byte line not above 512 MiB: 536870912 / 11 = 48806446 lines,
    // so 536870906 bytes.
    const long long total = (512LL << 20) / static_cast<long long>(line.size()) * static_cast<long long>(line.size());
    WriteLargeFile(path, "", line, total);
    // Resident memory before the load. The peak after the load is measured against it.
    const long restingKb = StatusKb("VmRSS:");
    ResetPeakMemory();
    platform.openNames = {path};
    window->Command6_Click();
    // The peak may grow by less than 64 MiB while the file is 512 MiB.
    EXPECT_LT(StatusKb("VmHWM:") - restingKb, 64 * 1024);
    EXPECT_TRUE(platform.shownMessages.empty());
    // Every line is the same, so the last entry holds it too.
    EXPECT_EQ(state.MapTable(256), (MapEntry{10, 20, 30}));
    EXPECT_EQ(state.keyCount(), 2);
    // The window was repainted along the way (every 32 MB), under a busy cursor.
    EXPECT_GE(platform.eventPasses, 15);
    EXPECT_EQ(platform.busyShown, 1);
}

TEST_F(HugeFilesTest, OneLineOfHalfAGigabyteWithoutALineEnd)
{
    const QString path = pathInFolder("riga.map");
    // Six bytes of head, then "7 " repeated up to 512 MiB in total, with no line end anywhere.
    WriteLargeFile(path, "1 2 3 ", "7 ", 512LL << 20);
    const long restingKb = StatusKb("VmRSS:");
    ResetPeakMemory();
    platform.openNames = {path};
    window->Command6_Click();
    EXPECT_LT(StatusKb("VmHWM:") - restingKb, 64 * 1024);
    EXPECT_EQ(state.MapTable(1), (MapEntry{1, 2, 3}));
    EXPECT_EQ(state.keyCount(), 3); // entries 1, 2 (the fall to black) and 256
}

} // namespace
} // namespace sfumatrix
