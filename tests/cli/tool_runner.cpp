/*
 * Runs the sfumatrix-map tool, or another given program, as a child process for tests, and
 * collects its exit status, peak resident memory and both output streams. Run does all the work
 * behind RunTool, RunToolWithinMemory and ExpectUsageError. Its standard streams go through files
 * in a ScratchFolder, and its environment has the language variables removed. Optional limits on
 * file size or memory are set up just before the spawn. ScratchFolder and the small file and text
 * helpers give tests throwaway folders and let them read results.
 */
#include "tool_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <csignal>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The process's own environment, which POSIX does not require any header to declare.
extern char** environ;

namespace sfumatrix::test {

namespace fs = std::filesystem;

std::vector<std::string> ToolRun::errLines() const { return SplitLines(err); }

namespace {

// Matches the whole name with its '=', so "LANGUAGE=it" is caught by "LANGUAGE=" but not by
// "LANG=".
bool NamesLanguage(std::string_view variable)
{
    for (std::string_view name : {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG="})
        if (variable.starts_with(name))
            return true;
    return false;
}

} // namespace

namespace {

ToolRun Run(const std::vector<std::string>& args, const std::optional<std::string>& input,
            const fs::path& workingDir, std::optional<std::size_t> fileSizeLimit,
            const std::vector<std::string>& locale, const fs::path& program,
            std::optional<std::size_t> memoryMegabytes)
{
    // An empty program falls back to the built tool's compiled-in path.
    const std::string path = program.empty() ? std::string(SFUMATRIX_MAP_PATH) : program.string();
    // The child's three streams are files, so no pipe can fill up and stall it.
    const ScratchFolder streams;
    // The stdin file is always written, empty without input, so the child reads end-of-file at
    // once.
    const std::string in = streams.write("stdin", input.value_or(""));
    const std::string out = (streams.path() / "stdout").string();
    const std::string err = (streams.path() / "stderr").string();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These actions run in the child, in order, before exec; fds 0, 1 and 2 become the three
    // files.
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Added after the opens, so the stream paths are resolved before the child changes directory.
    if (!workingDir.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workingDir.c_str());

    // Under the ulimit wrapper the shell gets the size as $0 and the tool with its arguments as
    // $@; 256 megabytes becomes 262144, since ulimit -v counts kilobytes.
    std::vector<std::string> argvText{path};
    argvText.insert(argvText.end(), args.begin(), args.end());
#ifndef __SANITIZE_ADDRESS__
    // The limit is set in a shell that then becomes the tool: this process's
    // own address space may already be larger than the limit.
    if (memoryMegabytes)
        argvText.insert(argvText.begin(), {"/bin/sh", "-c", "ulimit -v \"$0\" && exec \"$@\"",
                                           std::to_string(*memoryMegabytes * 1024)});
#endif
    // The pointers point into argvText's strings, so argvText must not change from here on.
    std::vector<char*> argv;
    for (std::string& a : argvText)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<std::string> environmentText;
    for (char** variable = environ; *variable != nullptr; ++variable)
        if (!NamesLanguage(*variable))
            environmentText.emplace_back(*variable);
    // Entries from locale are appended after the filtered copy, so they are the child's only
    // language settings.
    environmentText.insert(environmentText.end(), locale.begin(), locale.end());
#ifdef __SANITIZE_ADDRESS__
    // AddressSanitizer reserves terabytes of address space for its shadow, so
    // an address-space limit cannot hold: it bounds the memory itself, any
    // one allocation at once and the resident total as it grows.
    if (memoryMegabytes) {
        const auto asan = std::find_if(environmentText.begin(), environmentText.end(),
                                       [](const std::string& v) { return v.starts_with("ASAN_OPTIONS="); });
        // With 256 this gives
        // "max_allocation_size_mb=256:hard_rss_limit_mb=256:allocator_may_return_null=0", joined
        // to any ASAN_OPTIONS already present.
        const std::string limits = "max_allocation_size_mb=" + std::to_string(*memoryMegabytes)
            + ":hard_rss_limit_mb=" + std::to_string(*memoryMegabytes) + ":allocator_may_return_null=0";
        if (asan == environmentText.end())
            environmentText.push_back("ASAN_OPTIONS=" + limits);
        else
            *asan += ":" + limits;
    }
#endif
    std::vector<char*> environment;
    for (std::string& v : environmentText)
        environment.push_back(v.data());
    environment.push_back(nullptr);

    // The child inherits the limit and the ignored SIGXFSZ; this process
    // takes its own back at once.
    rlimit savedLimit{};
    struct sigaction savedAction {};
    if (fileSizeLimit) {
        getrlimit(RLIMIT_FSIZE, &savedLimit);
        rlimit limit = savedLimit;
        // Only the soft limit changes; the hard limit stays as it was.
        limit.rlim_cur = static_cast<rlim_t>(*fileSizeLimit);
        setrlimit(RLIMIT_FSIZE, &limit);
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the
        // tool.
        sigaction(SIGXFSZ, &ignore, &savedAction);
    }
    pid_t pid = 0;
    // posix_spawn returns an error number and does not set errno; argv[0] is the tool or /bin/sh.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environment.data());
    // Restored whether or not the spawn succeeded, before any throw below.
    if (fileSizeLimit) {
        setrlimit(RLIMIT_FSIZE, &savedLimit);
        sigaction(SIGXFSZ, &savedAction, nullptr);
    }

    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + path);
    int wstatus = 0;
    rusage usage{};
    // Retries when a signal interrupts the wait; usage receives the child's resource use.
    while (wait4(pid, &wstatus, 0, &usage) < 0) {
        if (errno != EINTR)
            throw std::runtime_error("lost the child process");
    }

    ToolRun run;
    // A child ended by a signal gets -1.
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    run.peakKilobytes = usage.ru_maxrss;
    // Read before return, when the ScratchFolder destructor deletes these files.
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    return run;
}

} // namespace

ToolRun RunTool(const std::vector<std::string>& args, const std::optional<std::string>& input,
                const fs::path& workingDir, std::optional<std::size_t> fileSizeLimit,
                const std::vector<std::string>& locale, const fs::path& program)
{
    return Run(args, input, workingDir, fileSizeLimit, locale, program, std::nullopt);
}

ToolRun RunToolWithinMemory(const std::vector<std::string>& args, std::size_t megabytes, const fs::path& workingDir)
{
    return Run(args, std::nullopt, workingDir, std::nullopt, {}, {}, megabytes);
}

// Locale entries are put in front one by one, each at position 0, so {"A=1","B=2"} shows as "B=2
// A=1 sfumatrix-map ...".
ToolRun ExpectUsageError(const std::vector<std::string>& args, const std::vector<std::string>& locale,
                         const fs::path& workingDir, const fs::path& program)
{
    std::string shown = "sfumatrix-map";
    for (const std::string& part : locale)
        shown.insert(0, part + ' ');
    for (const std::string& arg : args)
        shown += ' ' + arg;
    SCOPED_TRACE(shown);
    ToolRun run = RunTool(args, {}, workingDir, {}, locale, program);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    const std::vector<std::string> lines = run.errLines();
    EXPECT_EQ(lines.size(), 1u) << run.err;
    // EXPECT failures do not stop the test, so this guard keeps lines[0] from being read when
    // stderr is empty.
    if (!lines.empty()) {
        // rfind from position 0 returns 0 only when the line starts with the prefix.
        EXPECT_EQ(lines[0].rfind("sfumatrix-map: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find("'sfumatrix-map --help'"), std::string::npos) << lines[0];
    }
    return run;
}

ScratchFolder::ScratchFolder()
{
    std::string pattern = (fs::temp_directory_path() / "sfumatrix-map-test-XXXXXX").string();
    // mkdtemp replaces XXXXXX in place, so pattern then holds the created folder's path.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a scratch folder");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    // Owner permissions are restored first so that remove_all can enter folders a test locked; the
    // error_code overloads keep the destructor from throwing.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

std::string ScratchFolder::write(const std::string& name, const std::string& bytes) const
{
    const fs::path file = path_ / name;
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete when its path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
}

std::vector<std::string> ScratchFolder::entries() const { return FolderEntries(path_); }

std::vector<std::string> FolderEntries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order and skips "." and "..", so the names are sorted.
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // "a\n\nb\n" gives {"a", "", "b"}: a final LF adds no empty line, and empty text gives no
    // lines.
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

} // namespace sfumatrix::test
