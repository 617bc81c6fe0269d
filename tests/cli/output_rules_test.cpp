// Where -o writes: the rules for what stands at the path (a link, a FIFO, a
// read-only file, a folder, "-"), standard output for every command, and
// two convert --all runs sharing one folder.

#include "tool_runner.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace sfumatrix::test {
namespace {

namespace fs = std::filesystem;

const std::string kKeys = "255 0 0\n0 0 255\n";

// Reads a FIFO to its end in a thread of its own, as a reading process would.
class FifoReader {
public:
    explicit FifoReader(const fs::path& fifo)
        : thread_([this, fifo] {
              const int fd = ::open(fifo.c_str(), O_RDONLY);
              char buffer[4096];
              ssize_t n;
              while (fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0)
                  got_.append(buffer, static_cast<std::size_t>(n));
              if (fd >= 0)
                  ::close(fd);
          })
    {
    }
    std::string join()
    {
        thread_.join();
        return got_;
    }

private:
    std::string got_;
    std::thread thread_;
};

TEST(OutputRules, WhatStandsAtThePathDecidesHowItIsWritten)
{
    const ScratchFolder folder;
    const std::string keys = folder.write("chiavi.txt", kKeys);
    const std::string map = RunTool({"generate", keys}).out;
    ASSERT_FALSE(map.empty());
    const fs::path& here = folder.path();
    fs::create_directory(here / "altrove");

    struct Case {
        const char* what;
        const char* target;
        std::function<void()> make;
        int status;
        const char* message; // part of standard error; empty when silent
        std::function<void(const ToolRun&)> check;
    };
    std::unique_ptr<FifoReader> reader;
    const Case cases[] = {
        {"a link is followed into the target's folder", "collegamento.map",
         [&] {
             folder.write("altrove/vera.map", "vecchia\n");
             fs::create_symlink("altrove/vera.map", here / "collegamento.map");
         },
         0, "",
         [&](const ToolRun&) {
             EXPECT_TRUE(fs::is_symlink(fs::symlink_status(here / "collegamento.map")));
             EXPECT_EQ(ReadFile(here / "altrove/vera.map"), map);
             EXPECT_EQ(FolderEntries(here / "altrove"), std::vector<std::string>{"vera.map"});
         }},
        {"a dangling link makes the file it names", "appeso.map",
         [&] { fs::create_symlink("altrove/nuova.map", here / "appeso.map"); }, 0, "",
         [&](const ToolRun&) {
             EXPECT_TRUE(fs::is_symlink(fs::symlink_status(here / "appeso.map")));
             EXPECT_EQ(ReadFile(here / "altrove/nuova.map"), map);
         }},
        {"a FIFO (as a device) is written in place", "canale",
         [&] {
             ASSERT_EQ(::mkfifo((here / "canale").c_str(), 0600), 0);
             reader = std::make_unique<FifoReader>(here / "canale");
         },
         0, "",
         [&](const ToolRun&) {
             EXPECT_EQ(reader->join(), map);
             EXPECT_TRUE(fs::is_fifo(fs::symlink_status(here / "canale")));
         }},
        {"a read-only file is refused", "protetta.map",
         [&] {
             folder.write("protetta.map", "tenere\n");
             fs::permissions(here / "protetta.map", fs::perms::owner_read | fs::perms::group_read);
         },
         1, "protetta.map: impossibile scrivere il file: Il file esistente è di sola lettura.",
         [&](const ToolRun&) { EXPECT_EQ(ReadFile(here / "protetta.map"), "tenere\n"); }},
        {"a folder is refused", "cartella",
         [&] { fs::create_directory(here / "cartella"); }, 1,
         "cartella: impossibile scrivere il file: Il percorso indica una cartella, non un file.",
         [&](const ToolRun&) { EXPECT_TRUE(FolderEntries(here / "cartella").empty()); }},
        {"- is standard output", "-", [] {}, 0, "",
         [&](const ToolRun& run) {
             EXPECT_EQ(run.out, map);
             EXPECT_FALSE(fs::exists(fs::symlink_status(here / "-")));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        const ToolRun run = RunTool({"generate", "-o", c.target, keys}, {}, here);
        EXPECT_EQ(run.status, c.status) << run.err;
        if (*c.message == '\0')
            EXPECT_EQ(run.err, "");
        else
            EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        c.check(run);
    }
    // No temporary file was left beside any target.
    for (const std::string& name : FolderEntries(here))
        EXPECT_FALSE(name.starts_with(".sfumatrix")) << name;
}

// Every command that writes a file writes to standard output given "-o -":
// the same bytes the file would get, and no file named "-".
TEST(OutputRules, DashIsStandardOutputForEveryCommand)
{
    const ScratchFolder folder;
    const fs::path& here = folder.path();
    folder.write("chiavi.txt", kKeys);
    ASSERT_EQ(RunTool({"generate", "-o", "mappa.map", "chiavi.txt"}, {}, here).status, 0);
    ASSERT_EQ(RunTool({"convert", "-o", "striscia.png", "mappa.map"}, {}, here).status, 0);

    // Each command with its arguments before "-o OUTPUT"; the file is "mappa",
    // so that convert names the palette in it as on standard output.
    const std::vector<std::vector<std::string>> commands = {
        {"generate", "chiavi.txt"},
        {"fit", "mappa.map"},
        {"random", "--seed", "7"},
        {"adjust", "--hue", "30", "mappa.map"},
        {"render", "--size", "12x9", "--iterations", "50", "mappa.map"},
        {"render", "--size", "12x9", "--iterations", "50", "--cycle-gif", "2", "mappa.map"},
        {"from-image", "--line", "0,0,255,0", "striscia.png"},
        {"convert", "--to", "gpl", "mappa.map"},
        {"simulate", "--view", "grey", "mappa.map"},
    };
    for (const std::vector<std::string>& command : commands) {
        SCOPED_TRACE(command.front() + " " + command.back());
        std::vector<std::string> toFile = command, toOutput = command;
        toFile.insert(toFile.end(), {"-o", "mappa"});
        toOutput.insert(toOutput.end(), {"-o", "-"});
        const ToolRun file = RunTool(toFile, {}, here);
        ASSERT_EQ(file.status, 0) << file.err;
        const ToolRun streamed = RunTool(toOutput, {}, here);
        ASSERT_EQ(streamed.status, 0) << streamed.err;
        EXPECT_EQ(streamed.out, ReadFile(here / "mappa"));
        EXPECT_FALSE(fs::exists(fs::symlink_status(here / "-")));
    }
    // keys --trace -: the trace, then the keys.
    ASSERT_EQ(RunTool({"keys", "--trace", "traccia.txt", "mappa.map"}, {}, here).status, 0);
    const ToolRun keys = RunTool({"keys", "--trace", "-", "mappa.map"}, {}, here);
    ASSERT_EQ(keys.status, 0) << keys.err;
    EXPECT_EQ(keys.out, ReadFile(here / "traccia.txt") + RunTool({"keys", "mappa.map"}, {}, here).out);
    EXPECT_FALSE(fs::exists(fs::symlink_status(here / "-")));
}

// Whether a pseudo-terminal opens here.
bool PseudoTerminalOpens()
{
    int master = -1, slave = -1;
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
        return false;
    ::close(master);
    ::close(slave);
    return true;
}

// A bare root (a chroot whose /dev has no devpts mounted) has no terminals to
// give; there, this test process mounts a devpts instance of its own, seen by
// no other process, as root may.
bool PseudoTerminalsReady()
{
    if (PseudoTerminalOpens())
        return true;
    if (::unshare(CLONE_NEWNS) != 0)
        return false;
    // Nothing mounted here may reach the other processes; a chroot's root is
    // no mount point, its /dev is.
    if (::mount(nullptr, "/dev", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    ::mkdir("/dev/pts", 0755);
    if (::mount("devpts", "/dev/pts", "devpts", 0, "newinstance,ptmxmode=0666,mode=0620") != 0)
        return false;
    if (::mount("/dev/pts/ptmx", "/dev/ptmx", nullptr, MS_BIND, nullptr) != 0)
        return false;
    return PseudoTerminalOpens();
}

// Runs the tool with standard output on a terminal: its exit status and all it wrote there.
std::pair<int, std::string> RunOnTerminal(const std::vector<std::string>& args, const fs::path& folder)
{
    int terminal = -1;
    const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child < 0) {
        ADD_FAILURE() << "no pseudo-terminal: " << std::strerror(errno);
        return {-1, {}};
    }
    if (child == 0) {
        if (::chdir(folder.c_str()) != 0)
            _exit(127);
        std::vector<char*> argv{const_cast<char*>(SFUMATRIX_MAP_PATH)};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::unsetenv("LANGUAGE");
        ::unsetenv("LC_ALL");
        ::unsetenv("LC_MESSAGES");
        ::unsetenv("LANG");
        ::execv(argv[0], argv.data());
        _exit(127);
    }
    std::string shown;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(terminal, buffer, sizeof buffer)) > 0) // EIO once the child has gone
        shown.append(buffer, static_cast<std::size_t>(n));
    ::close(terminal);
    int status = 0;
    ::waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, shown};
}

TEST(OutputRules, APictureIsNotWrittenToATerminal)
{
    ASSERT_TRUE(PseudoTerminalsReady()) << "this test needs pseudo-terminals (/dev/pts), or root to mount them";
    const ScratchFolder folder;
    folder.write("chiavi.txt", kKeys);
    ASSERT_EQ(RunTool({"generate", "-o", "mappa.map", "chiavi.txt"}, {}, folder.path()).status, 0);
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"render", "--size", "12x9", "--iterations", "50", "-o", "-", "mappa.map"},
             {"render", "--size", "12x9", "--iterations", "50", "--cycle-gif", "2", "-o", "-", "mappa.map"},
             {"convert", "-o", "-", "--to", "png", "mappa.map"}}) {
        SCOPED_TRACE(args.back());
        const auto [status, shown] = RunOnTerminal(args, folder.path());
        EXPECT_EQ(status, 1);
        EXPECT_NE(shown.find("lo standard output è un terminale"), std::string::npos) << shown;
        EXPECT_EQ(shown.find("PNG"), std::string::npos);
        EXPECT_EQ(shown.find("GIF"), std::string::npos);
    }
    // Text still goes to a terminal.
    const auto [status, shown] = RunOnTerminal({"convert", "-o", "-", "--to", "gpl", "mappa.map"}, folder.path());
    EXPECT_EQ(status, 0);
    EXPECT_NE(shown.find("GIMP Palette"), std::string::npos) << shown;
}

// Two runs writing the same names into one folder at once: every gradient of
// both gets a file of its own, whole, and both runs succeed.
TEST(OutputRules, TwoConvertAllRunsIntoOneFolderLoseNoFile)
{
    const ScratchFolder folder;
    constexpr int kGradients = 600;
    std::string ugr;
    for (int i = 0; i < kGradients; ++i)
        ugr += "g" + std::to_string(i) + " {\ngradient:\n  title=\"Stesso" + std::to_string(i % 3)
            + "\"\n  index=0 color=" + std::to_string(i) + "\n  index=399 color=65280\n}\n";
    const std::string first = folder.write("primo.ugr", ugr);
    const std::string second = folder.write("secondo.ugr", ugr);
    const fs::path out = folder.path() / "uscita";
    fs::create_directory(out);

    ToolRun runs[2];
    std::thread other([&] { runs[1] = RunTool({"convert", "--all", "-o", out.string(), second}); });
    runs[0] = RunTool({"convert", "--all", "-o", out.string(), first});
    other.join();
    for (const ToolRun& run : runs) {
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
    }
    const std::vector<std::string> files = FolderEntries(out);
    EXPECT_EQ(files.size(), 2u * kGradients);
    // Each file whole: 256 lines, so no run's empty placeholder was left.
    for (const std::string& name : files)
        ASSERT_EQ(SplitLines(ReadFile(out / name)).size(), 256u) << name;
    EXPECT_NE(std::find(files.begin(), files.end(), "Stesso0 (400).map"), files.end());
}

} // namespace
} // namespace sfumatrix::test
