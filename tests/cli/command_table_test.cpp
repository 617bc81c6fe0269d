// The tool's command table walked: --help shows every row and no other, and each command reads its own line.
#include "commands.h"
#include "tool_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sfumatrix::test {
namespace {

using cli::CommandRow;
using cli::CommandTable;

// The hint every usage error message ends with.
const std::string kUsageHint = "; 'sfumatrix-map --help' mostra l'uso.";

// Row names in the order of the command table.
std::vector<std::string> RowNames()
{
    std::vector<std::string> names;
    for (const CommandRow* row : CommandTable())
        names.emplace_back(row->name);
    return names;
}

// The commands the usage lines of --help name, in their order, each once.
std::vector<std::string> CommandsInHelp(const std::string& help)
{
    // Usage lines start with this prefix; the name runs to the next space, so "  sfumatrix-map
    // convert FILE" gives "convert".
    const std::string prefix = "  sfumatrix-map ";
    std::vector<std::string> names;
    for (const std::string& line : SplitLines(help)) {
        if (!line.starts_with(prefix))
            continue;
        const std::string name = line.substr(prefix.size(), line.find(' ', prefix.size()) - prefix.size());
        // Repeats in a row collapse so a command with several usage lines counts once; the line
        // for --help itself is skipped.
        if (name != "--help" && (names.empty() || names.back() != name))
            names.push_back(name);
    }
    return names;
}

TEST(CommandTable, HelpShowsEveryRowAndNoOther)
{
    const ToolRun help = RunTool({"--help"});
    ASSERT_EQ(help.status, 0) << help.err;
    ASSERT_FALSE(CommandTable().empty());
    for (const CommandRow* row : CommandTable()) {
        SCOPED_TRACE(row->name);
        // Each row must have at least one help text.
        EXPECT_FALSE(row->help.empty());
        // Each text of the row starts with a usage line of its own command,
        // and stands whole in --help.
        for (const std::string_view part : row->help) {
            EXPECT_TRUE(part.starts_with("  sfumatrix-map " + std::string(row->name) + ' ')) << part;
            EXPECT_NE(help.out.find(part), std::string::npos) << part;
        }
    }
    // Same names in the same order as the table.
    EXPECT_EQ(CommandsInHelp(help.out), RowNames());
}

TEST(CommandTable, EachListedCommandTakesItsOwnHelpForAUsageError)
{
    // Names taken from the --help text, so the check covers what a user reads.
    const std::vector<std::string> listed = CommandsInHelp(RunTool({"--help"}).out);
    ASSERT_FALSE(listed.empty());
    for (const std::string& name : listed) {
        const std::string message = "opzione sconosciuta '--help' per il comando " + name + kUsageHint;
        // "--help" after a command is an unknown option of that command, not the global help.
        const ToolRun run = ExpectUsageError({name, "--help"});
        EXPECT_EQ(run.errLines(), std::vector<std::string>{"sfumatrix-map: " + message});
    }
    for (const CommandRow* row : CommandTable()) {
        SCOPED_TRACE(row->name);
        const std::vector<std::string_view> args{"--help"};
        // parse receives only the arguments after the command name and must return the UsageError
        // alternative.
        const cli::Invocation parsed = row->parse(args);
        ASSERT_TRUE(std::holds_alternative<cli::UsageError>(parsed));
        EXPECT_EQ(std::get<cli::UsageError>(parsed).message,
                  "opzione sconosciuta '--help' per il comando " + std::string(row->name) + kUsageHint);
    }
}

TEST(CommandTable, AMissingCommandNamesEveryRow)
{
    // The list is one sentence for translation, written apart from the rows.
    const ToolRun run = ExpectUsageError({});
    const std::string line = run.errLines().empty() ? std::string() : run.errLines().front();
    // The names stand between the first "(" and the ")" after it.
    const std::size_t open = line.find('(');
    const std::size_t close = line.find(')', open);
    ASSERT_NE(close, std::string::npos) << line;
    std::string list = line.substr(open + 1, close - open - 1);
    std::vector<std::string> named;
    // Splits on ", " and " o ": "(a, b o c)" gives a, b, c. After the last name end is the list
    // size, start moves past it and the loop stops.
    for (std::size_t start = 0; start <= list.size();) {
        std::size_t end = std::min(list.find(", ", start), list.find(" o ", start));
        end = std::min(end, list.size());
        named.push_back(list.substr(start, end - start));
        start = end + (list.compare(end, 3, " o ") == 0 ? 3 : 2);
    }
    std::vector<std::string> rows = RowNames();
    // Sorted, since the sentence need not follow the table's order.
    std::sort(named.begin(), named.end());
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(named, rows) << line;
}

} // namespace
} // namespace sfumatrix::test
