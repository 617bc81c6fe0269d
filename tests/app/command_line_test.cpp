// Tests that the program's arguments read as a user expects: maps to open, --help and --version without a display,
// and Qt's own options taken as no wrong option.

#include "command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <utility>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace sfumatrix {
namespace {

using Action = ProgramRequest::Action;

// One argument list and the action, map files and wrong option the reader must give for it.
struct ArgumentCase {
    std::vector<std::string> arguments;
    Action action;
    std::vector<std::string> mapFiles;
    std::string wrongOption;
};

TEST(ProgramArguments, ReadAsAUserExpects)
{
    // "--version" after a map wins and leaves no map files; after "--" every argument, even
    // "--help" or a second "--", is a map name.
    const std::vector<ArgumentCase> cases{
        {{}, Action::Run, {}, ""},
        {{"a.map", "b.map"}, Action::Run, {"a.map", "b.map"}, ""},
        {{"--help"}, Action::Help, {}, ""},
        {{"a.map", "--version"}, Action::Version, {}, ""},
        {{"--aiuto"}, Action::WrongUsage, {}, "--aiuto"},
        {{"-x"}, Action::WrongUsage, {}, "-x"},
        {{"-"}, Action::WrongUsage, {}, "-"},
        {{"--", "--help", "-strano.map"}, Action::Run, {"--help", "-strano.map"}, ""},
        {{"a.map", "--", "--"}, Action::Run, {"a.map", "--"}, ""},
    };
    for (const ArgumentCase& c : cases) {
        const ProgramRequest request = ReadProgramArguments(c.arguments);
        const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(request.action, c.action) << shown;
        EXPECT_EQ(request.mapFiles, c.mapFiles) << shown;
        EXPECT_EQ(request.wrongOption, c.wrongOption) << shown;
    }
    // A text request counts only before "--"; after it "--help" is a file name.
    EXPECT_TRUE(AsksOnlyForText({"a.map", "--help"}));
    EXPECT_FALSE(AsksOnlyForText({"--", "--help"}));
}

TEST(ProgramArguments, QtsOwnOptionsAreNoWrongOptions)
{
    // nullopt means every option is known; Qt's "-platform" and "-geometry" take the next argument
    // as their value, so "offscreen" and "-1x1" are no options of their own.
    const std::vector<std::pair<std::vector<std::string>, std::optional<std::string>>> cases{
        {{"-platform", "offscreen", "a.map"}, std::nullopt},
        {{"--style=fusion", "-reverse", "-geometry", "-1x1"}, std::nullopt},
        {{"-platform", "offscreen", "--boh"}, "--boh"},
        {{"a.map", "-x"}, "-x"},
        {{"--", "-x"}, std::nullopt},
        {{"-"}, "-"},
    };
    for (const auto& [arguments, wrong] : cases)
        EXPECT_EQ(FirstUnknownOption(arguments), wrong) << arguments.back();
}

// status stays -1 when the pipe cannot be opened or the program does not exit normally.
struct ProgramRun {
    int status = -1;
    std::string out;
};

// The real program, with no display and no platform chosen: text requests need neither.
ProgramRun RunProgram(const std::string& arguments)
{
    // SFUMATRIX_PROGRAM_PATH is a string literal joined at compile time; env -u removes every
    // display variable, and the arguments pass through the shell, so "2>&1" in them works.
    const std::string command
        = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " SFUMATRIX_PROGRAM_PATH " " + arguments;
    ProgramRun run;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[4096];
    // Reads until fread returns 0, at end of output or on error.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(ProgramArguments, TheProgramPrintsHelpAndVersionWithoutADisplay)
{
    const ProgramRun help = RunProgram("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, ProgramHelpText());
    const ProgramRun version = RunProgram("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "sfumatrix 1.2\n");
    // Standard error is sent into the pipe so the usage message can be compared; a wrong option
    // must exit 2.
    const ProgramRun wrong = RunProgram("--sconosciuta 2>&1");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.out, WrongUsageText("--sconosciuta"));
}

} // namespace
} // namespace sfumatrix
