// The user's documents name every format of the table: a row added without
// its line in help.txt, help-en.txt and README.md fails here.

#include "tool_runner.h"

#include "format_registry.h"

#include <gtest/gtest.h>

#include <string>

namespace sfumatrix::test {
namespace {

const std::filesystem::path kSources = SFUMATRIX_SOURCE_DIR;

// The part of a text from the line that starts with `heading` to the next
// heading line ("## " in the README, a line of '-' under a title in help.txt).
std::string Section(const std::string& text, const std::string& heading, const std::string& next)
{
    const std::size_t start = text.find("\n" + heading);
    EXPECT_NE(start, std::string::npos) << heading;
    if (start == std::string::npos)
        return {};
    return text.substr(start, text.find(next, start + heading.size() + 1) - start);
}

TEST(FormatsDocumented, HelpFilesNameEveryFormatWhereImportIsExplained)
{
    const struct {
        const char* file;
        const char* heading;
    } guides[] = {{"help.txt", "Importare ed esportare"}, {"help-en.txt", "Import and export"}};
    for (const auto& guide : guides) {
        const std::string section = Section(ReadFile(kSources / guide.file), guide.heading, "\n\n\n");
        for (const formats::FileFormat* format : formats::FileFormats())
            for (std::string_view extension : format->extensions)
                EXPECT_NE(section.find("*." + std::string(extension)), std::string::npos)
                    << guide.file << " does not name *." << extension << " (" << format->description << ")";
    }
}

TEST(FormatsDocumented, ReadmeNamesEveryFormatInItsList)
{
    const std::string section = Section(ReadFile(kSources / "README.md"), "`sfumatrix-map convert`", "\n## ");
    for (const formats::FileFormat* format : formats::FileFormats())
        for (std::string_view extension : format->extensions)
            EXPECT_NE(section.find("(`." + std::string(extension) + "`)"), std::string::npos)
                << "README.md does not list (`." << extension << "`) (" << format->description << ")";
}

} // namespace
} // namespace sfumatrix::test
