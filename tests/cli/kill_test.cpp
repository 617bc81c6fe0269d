// A save killed at any moment: `generate -o` is killed at random points of
// its run, 200 times, while it writes a map over an older one (or where none
// was). After each kill the target is the old file or the new one, byte for
// byte, and nothing else is in its folder.

#include "tool_runner.h"

#include "map_file_format.h"
#include "map_generation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace sfumatrix::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKills = 200;

const std::string kNewKeys = "0 0 0\n255 128 0\n255 255 255\n";

std::string MapFor(std::initializer_list<KeyColor> keys)
{
    return MapFileText(GenerateMap(std::vector<KeyColor>(keys)).map);
}

// The tool writing `output` from the key list it reads on standard input;
// `input` is the write end of that pipe.
struct ToolProcess {
    pid_t pid = -1;
    int input = -1;
};

ToolProcess StartGenerate(const std::string& output)
{
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[0], 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args{SFUMATRIX_MAP_PATH, "generate", "-o", output, "-"};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    ToolProcess run;
    const int spawned = posix_spawn(&run.pid, SFUMATRIX_MAP_PATH, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[0]);
    if (spawned != 0)
        throw std::runtime_error("cannot start " SFUMATRIX_MAP_PATH);
    run.input = pipeFds[1];
    return run;
}

// Waits until the tool blocks reading its key list: its start-up is over and
// it has touched no file yet.
void WaitUntilReadingInput(pid_t pid)
{
    const std::string syscallFile = "/proc/" + std::to_string(pid) + "/syscall";
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < deadline) {
        std::ifstream file(syscallFile);
        std::string number, fd;
        if (file >> number >> fd && number == "0" && fd == "0x0") // read(0, ...)
            return;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    throw std::runtime_error("the tool never waited for its input");
}

void EndInput(ToolProcess& run, const std::string& keys)
{
    // A few bytes: the pipe takes them without blocking.
    if (::write(run.input, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
        throw std::runtime_error("cannot feed the tool");
    ::close(run.input);
    run.input = -1;
}

int WaitFor(pid_t pid, int options = 0)
{
    int status = 0;
    while (::waitpid(pid, &status, options) < 0) {
        if (errno != EINTR)
            throw std::runtime_error("lost the tool");
    }
    return status;
}

// Waits for every process the killed tool left running: this process is
// their reaper, so an orphan that is still finishing a rename is waited for.
void ReapOrphans()
{
    int status = 0;
    while (::waitpid(-1, &status, 0) > 0 || errno == EINTR) {
    }
}

// Whether the stopped tool holds a temporary file open in folder: an
// anonymous file shows as "FOLDER/#INODE (deleted)", a named one by its name.
bool HoldsATemporaryIn(pid_t pid, const fs::path& folder)
{
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        const std::string target = fs::read_symlink(entry.path(), error).string();
        if (target.rfind(folder.string() + "/", 0) == 0
            && (target.ends_with(" (deleted)") || target.find("/.sfumatrix-") != std::string::npos))
            return true;
    }
    return false;
}

// Where the tool was when it was killed.
struct Tally {
    int waitingForInput = 0; // killed while it waited for its key list
    int beforeWriting = 0;   // reading or generating: no temporary file yet
    int writing = 0;         // a temporary file open, the old file in place
    int replaced = 0;        // the new file in place, the tool not yet ended
    int finished = 0;        // the tool had ended by itself
    int keptOld = 0;         // after the kill: the old file (or none, if none was there)
    int gotNew = 0;          // after the kill: the new file
};

TEST(KilledSave, LeavesTheOldMapOrTheNewOneAndNothingElse)
{
    // The tool's orphans (a rename finishing after the kill) come back here.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    ::prctl(PR_SET_TIMERSLACK, 1UL);

    const ScratchFolder scratch;
    const fs::path folder = scratch.path() / "mappe";
    const std::string target = (folder / "tramonto.map").string();
    const std::string oldMap = MapFor({{10, 20, 30, 0}, {200, 100, 50, 0}});
    const std::string newMap = MapFor({{0, 0, 0, 0}, {255, 128, 0, 0}, {255, 255, 255, 0}});
    ASSERT_NE(oldMap, newMap);

    // How long the tool runs once its input has ended, undisturbed.
    std::vector<Clock::duration> runs;
    for (int i = 0; i < 15; ++i) {
        fs::remove_all(folder);
        fs::create_directory(folder);
        scratch.write("mappe/tramonto.map", oldMap);
        ToolProcess run = StartGenerate(target);
        WaitUntilReadingInput(run.pid);
        const auto start = Clock::now();
        EndInput(run, kNewKeys);
        const int status = WaitFor(run.pid);
        runs.push_back(Clock::now() - start);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ASSERT_EQ(ReadFile(target), newMap);
    }
    std::nth_element(runs.begin(), runs.begin() + runs.size() / 2, runs.end());
    const double runMicros = std::chrono::duration<double, std::micro>(runs[runs.size() / 2]).count();

    // Kill moments uniform from a little before the input ends to a little
    // after the run usually ends; negative ones kill the tool while it waits.
    std::mt19937 random(20240514);
    std::uniform_real_distribution<double> moment(-0.15 * runMicros, 1.15 * runMicros);
    Tally tally;
    for (int i = 0; i < kKills; ++i) {
        SCOPED_TRACE("kill " + std::to_string(i + 1));
        fs::remove_all(folder);
        fs::create_directory(folder);
        const bool replacing = i % 4 != 3; // else the map is a new file
        if (replacing)
            scratch.write("mappe/tramonto.map", oldMap);
        // Half the kills stop the tool first and look at what it holds open;
        // the others are a plain SIGKILL, which also lands between steps a
        // stop would wait for.
        const bool inspect = i % 2 == 0;
        const double at = moment(random);

        ToolProcess run = StartGenerate(target);
        WaitUntilReadingInput(run.pid);
        bool ended = false;
        if (at < 0) {
            ++tally.waitingForInput;
        } else {
            EndInput(run, kNewKeys);
            std::this_thread::sleep_for(std::chrono::duration<double, std::micro>(at));
        }
        if (inspect) {
            ::kill(run.pid, SIGSTOP);
            const int status = WaitFor(run.pid, WUNTRACED);
            if (WIFEXITED(status)) {
                EXPECT_EQ(WEXITSTATUS(status), 0);
                ended = true;
            } else if (at >= 0) {
                if (ReadFile(target) == newMap)
                    ++tally.replaced;
                else if (HoldsATemporaryIn(run.pid, folder))
                    ++tally.writing;
                else
                    ++tally.beforeWriting;
            }
        }
        if (!ended) {
            ::kill(run.pid, SIGKILL);
            const int status = WaitFor(run.pid);
            ended = WIFEXITED(status);
            if (ended) {
                EXPECT_EQ(WEXITSTATUS(status), 0);
            }
        }
        if (ended)
            ++tally.finished;
        if (run.input >= 0)
            ::close(run.input);
        ReapOrphans();

        const std::vector<std::string> entries = FolderEntries(folder);
        if (entries.empty() && !replacing) {
            ++tally.keptOld;
            continue;
        }
        ASSERT_EQ(entries, std::vector<std::string>{"tramonto.map"});
        const std::string now = ReadFile(target);
        ASSERT_TRUE(now == oldMap || now == newMap) << now.size() << " bytes of something else";
        ++(now == newMap ? tally.gotNew : tally.keptOld);
    }

    std::printf("%d kills over %.0f us after the input ends (%d with a look first): "
                "%d while waiting for input, %d before writing, %d while writing, "
                "%d after the replacement, %d after the end; old map kept %d times, new map %d times\n",
                kKills, runMicros, (kKills + 1) / 2, tally.waitingForInput, tally.beforeWriting,
                tally.writing, tally.replaced, tally.finished, tally.keptOld, tally.gotNew);
    // The kills must have reached the write and the replacement, and both
    // outcomes. Under the sanitizers the tool's exit takes most of the run, so
    // few kills land while it writes: the two steps count together.
    EXPECT_GT(tally.writing + tally.replaced, 0);
    EXPECT_GT(tally.keptOld, 0);
    EXPECT_GT(tally.gotNew, 0);
}

} // namespace
} // namespace sfumatrix::test
