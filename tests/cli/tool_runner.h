#pragma once

// What the batch tool's tests share: sfumatrix-map run as a child process, and scratch folders for its files.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sfumatrix::test {

struct ToolRun {
    int status = -1; // exit status; -1 when the tool did not exit normally
    std::string out;
    std::string err;
    long peakKilobytes = 0; // the most memory it held at once (resident)

    // Standard error split into its lines (each ended by LF).
    std::vector<std::string> errLines() const;
};

// Runs the built sfumatrix-map as a child process with the given arguments,
// standard input taken from `input` (empty when absent), in `workingDir`.
// With `fileSizeLimit`, a write that would make any file larger fails (as on
// a full disk) instead of stopping the tool. The variables that name a
// language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) are not passed on, so the
// tool speaks Italian whatever the machine's locale, unless `locale` sets
// them ("LANG=en_GB.UTF-8"). `program` runs a copy of the tool instead.
ToolRun RunTool(const std::vector<std::string>& args, const std::optional<std::string>& input = {},
                const std::filesystem::path& workingDir = {}, std::optional<std::size_t> fileSizeLimit = {},
                const std::vector<std::string>& locale = {}, const std::filesystem::path& program = {});

// RunTool within `megabytes` of memory: the tool's address space limited,
// or, under AddressSanitizer (whose shadow needs terabytes of address
// space), any one allocation and the resident total, either of which stops
// the tool when passed.
ToolRun RunToolWithinMemory(const std::vector<std::string>& args, std::size_t megabytes,
                            const std::filesystem::path& workingDir = {});

// Runs the tool (as RunTool does) with a command line it must refuse as a
// usage error, and checks that it does: exit status 2, nothing on standard
// output, and one line on standard error, "sfumatrix-map: ...", that points
// to 'sfumatrix-map --help'. A failure names the command line. The run is
// returned for the caller's own checks: the very message, the files left
// alone.
ToolRun ExpectUsageError(const std::vector<std::string>& args, const std::vector<std::string>& locale = {},
                         const std::filesystem::path& workingDir = {}, const std::filesystem::path& program = {});

// A fresh folder for one test, removed with everything in it afterwards.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes a file in the folder and returns its full path as text.
    std::string write(const std::string& name, const std::string& bytes) const;
    // Names of the entries in the folder, sorted.
    std::vector<std::string> entries() const;

private:
    std::filesystem::path path_;
};

std::string ReadFile(const std::filesystem::path& path);

// Names of the entries in a folder, sorted.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder);

// Lines of a text, each without its LF (a CR before it is kept).
std::vector<std::string> SplitLines(const std::string& text);

} // namespace sfumatrix::test
