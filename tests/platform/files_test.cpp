// The atomic write of the file layer, through the anonymous file and through
// the named fallback, on real files in a scratch folder.

#include "files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sfumatrix::files {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

// Creates a unique folder under the system temporary directory with mkdtemp and removes it with
// everything inside when it goes out of scope; removal errors are swallowed so the destructor
// never throws.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "sfumatrix-files-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a scratch folder");
        path_ = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    // Sorted names, so the file list can be compared with a fixed vector.
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(path_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

mode_t ModeOf(const std::string& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    // Keeps only the permission bits, along with setuid, setgid and sticky.
    return info.st_mode & 07777;
}

// An opener reports a failure as a negative errno value.
int RefuseWith(int error) { return -error; }

// Openers standing for file systems without anonymous files, and for a folder
// that refuses them for a reason a named file would meet too.
int NoTmpfileSupport(const std::string&) { return RefuseWith(EOPNOTSUPP); }
// EISDIR and EOPNOTSUPP are the two errors that AnonymousFilesUnsupported accepts as a missing
// feature.
int KernelWithoutTmpfile(const std::string&) { return RefuseWith(EISDIR); }
int FolderNotWritable(const std::string&) { return RefuseWith(EACCES); }

struct Way {
    const char* name;
    AnonymousFileOpener open;
};
// The real opener plus two that force the named fallback; FolderNotWritable is left out since it
// must not fall back.
const Way kWays[] = {
    {"anonymous file", OpenAnonymousFile},
    {"named fallback after EOPNOTSUPP", NoTmpfileSupport},
    {"named fallback after EISDIR", KernelWithoutTmpfile},
};

// Runs body in a child process and returns its exit status (-1 when killed).
int InChild(const std::function<int()>& body)
{
    // In the child, _exit skips destructors and atexit handlers, so a ScratchFolder copied into
    // the child is not removed twice.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    int status = 0;
    ::waitpid(child, &status, 0);
    // Only the low 8 bits of the exit code survive, which is enough for the errno values returned
    // here.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(AtomicWrite, WritesANewFileOrReplacesOneWholeAndLeavesNothingBeside)
{
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        ScratchFolder folder;
        const std::string target = folder.file("mappa.map");

        // WriteAtomically returns 0 on success and an errno value on failure.
        ASSERT_EQ(WriteAtomically(target, "first\r\n", way.open), 0);
        EXPECT_EQ(ReadFile(target), "first\r\n");
        // umask can only be read by setting it, so it is set to 0 and put straight back.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        // A newly created file gets 0666 with the process umask applied.
        EXPECT_EQ(ModeOf(target), 0666 & ~mask);

        ::chmod(target.c_str(), 0640); // a replaced file keeps its permissions
        ASSERT_EQ(WriteAtomically(target, std::string(100000, 'x'), way.open), 0);
        EXPECT_EQ(ReadFile(target), std::string(100000, 'x'));
        EXPECT_EQ(ModeOf(target), 0640);

        // Empty contents must still replace the file.
        ASSERT_EQ(WriteAtomically(target, "", way.open), 0);
        EXPECT_EQ(ReadFile(target), "");
        // No temporary file may be left beside the target, in any of the three ways.
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"mappa.map"});
    }
}

TEST(AtomicWrite, AFileInTheCurrentFolderNeedsNoFolderInItsName)
{
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        ScratchFolder folder;
        // chdir runs in a child so the test process's own working folder is left as it was.
        const int status = InChild([&] {
            if (::chdir(folder.path().c_str()) != 0)
                return 10;
            if (WriteAtomically("mappa.map", "old", way.open) != 0)
                return 11;
            return WriteAtomically("mappa.map", "new", way.open) == 0 ? 0 : 12;
        });
        EXPECT_EQ(status, 0);
        EXPECT_EQ(ReadFile(folder.file("mappa.map")), "new");
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"mappa.map"});
    }
}

TEST(AtomicWrite, AFailureKeepsTheOldFileAndLeavesNoTemporary)
{
    struct Case {
        const char* what;
        std::string target;   // name in the scratch folder
        int expectedError;
    };
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        ScratchFolder folder;
        WriteFile(folder.file("mappa.map"), "old contents");
        fs::create_directory(folder.path() / "cartella.map");
        // Each case names the errno that the write must return for that target.
        const Case cases[] = {
            {"a folder in the way", "cartella.map", EISDIR},
            {"a folder that does not exist", "manca/mappa.map", ENOENT},
            {"a file where a folder should be", "mappa.map/dentro.map", ENOTDIR},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(WriteAtomically(folder.file(c.target), "new", way.open), c.expectedError);
        }
        // A write that fails part-way, as on a full disk: a file-size limit
        // stops it even for root.
        const int status = InChild([&] {
            // A write past RLIMIT_FSIZE raises SIGXFSZ, which kills the process by default; with
            // it ignored, the write fails with EFBIG instead.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{1000, 1000};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            // The error code becomes the child's exit status, which the parent compares with
            // EFBIG.
            return WriteAtomically(folder.file("mappa.map"), std::string(4096, 'x'), way.open);
        });
        EXPECT_EQ(status, EFBIG);
        EXPECT_EQ(ReadFile(folder.file("mappa.map")), "old contents");
        EXPECT_EQ(folder.entries(), (std::vector<std::string>{"cartella.map", "mappa.map"}));
    }
}

TEST(AtomicWrite, OnlyTheErrorsOfAMissingFeatureTakeTheNamedFallback)
{
    struct Case {
        int error;
        bool unsupported;
    };
    // Only EOPNOTSUPP and EISDIR count as missing anonymous-file support; the others would stop a
    // named file too.
    const Case cases[] = {{EOPNOTSUPP, true}, {EISDIR, true}, {EACCES, false},
                          {ENOENT, false},    {ENOSPC, false}, {EROFS, false}};
    for (const Case& c : cases)
        EXPECT_EQ(AnonymousFilesUnsupported(c.error), c.unsupported) << c.error;

    // A refusal a named file would meet as well is reported, not retried.
    ScratchFolder folder;
    WriteFile(folder.file("mappa.map"), "old contents");
    // EACCES from the opener comes back as the result, with the old file untouched and no fallback
    // tried.
    EXPECT_EQ(WriteAtomically(folder.file("mappa.map"), "new", FolderNotWritable), EACCES);
    EXPECT_EQ(ReadFile(folder.file("mappa.map")), "old contents");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"mappa.map"});
}

TEST(AtomicWrite, AUserWithoutPrivilegesWritesAndReplacesAFile)
{
    // Naming an anonymous file by its descriptor alone can need a privilege
    // a user lacks; the write must not. Root gives its privileges up in a child.
    ScratchFolder folder;
    const std::string target = folder.file("mappa.map");
    // As root, the folder is handed to the nobody user first, so the child can still write there
    // after dropping its privileges.
    if (::getuid() == 0) {
        ASSERT_EQ(::chown(folder.path().c_str(), kNobody, kNobody), 0);
    }
    const int status = InChild([&] {
        // setgid comes before setuid, because after setuid the process no longer has the right to
        // change its group.
        if (::getuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            return 100;
        // No opener is passed here, so the call uses its default way of opening.
        if (const int error = WriteAtomically(target, "old"))
            return error;
        return WriteAtomically(target, "new");
    });
    // A nonzero status is an errno value, so strerror names it.
    EXPECT_EQ(status, 0) << std::strerror(status);
    EXPECT_EQ(ReadFile(target), "new");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"mappa.map"});
}

} // namespace
} // namespace sfumatrix::files
