// Tests the tool's usage errors (exit 2 with a one-line hint), --version and --help on standard output, and --
// ending the options.

#include "tool_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sfumatrix::test {
namespace {

TEST(Usage, ErrorsExitTwoWithAOneLineHint)
{
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"genera"},
        {"--versione"},
        {"--version", "generate"},
        {"generate", "a.txt", "b.txt"},
        {"generate", "-o"},
        {"generate", "-o", "a.map", "-o", "b.map"},
        {"generate", "--trace", "t.txt"},
        {"keys"},
        {"keys", "--trace", "t.txt", "a.map", "b.map"},
        {"keys", "a.map", "--trace"},
        {"keys", "-o", "x", "a.map"},
        {"list"},
        {"list", "-", "a.map", "-"},
        {"list", "-x", "a.map"},
    };
    for (const auto& args : cases)
        ExpectUsageError(args);
}

TEST(Usage, VersionAndHelpGoToStandardOutput)
{
    const ToolRun version = RunTool({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "sfumatrix-map " SFUMATRIX_VERSION "\n");
    EXPECT_EQ(version.err, "");

    const ToolRun help = RunTool({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    for (const char* usage : {"sfumatrix-map generate [-o USCITA] [FILECHIAVI]",
                              "sfumatrix-map keys [--trace TRACCIA] FILEMAP", "sfumatrix-map list FILEMAP"})
        EXPECT_NE(help.out.find(usage), std::string::npos) << usage;
}

TEST(Usage, DoubleDashEndsTheOptions)
{
    // A file whose name starts with a minus sign.
    const ToolRun run = RunTool({"keys", "--", "-assente.map"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errLines().size(), 1u);
    EXPECT_EQ(run.err.rfind("sfumatrix-map: -assente.map: ", 0), 0u) << run.err;
}

} // namespace
} // namespace sfumatrix::test
