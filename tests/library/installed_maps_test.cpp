// The maps the program installs: enough of them, each sound, the cyclic ones
// without a seam, every formula in help.txt, and the build step's files.

#include "installed_maps.h"

#include "format_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace sfumatrix::library {
namespace {

int Step(const MapEntry& a, const MapEntry& b)
{
    return std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)});
}

std::string FileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(InstalledMaps, AtLeast24SoundMapsWithDistinctNames)
{
    const std::vector<InstalledMap> maps = InstalledMaps();
    EXPECT_GE(maps.size(), 24u);
    std::set<std::string> names;
    for (const InstalledMap& installed : maps) {
        SCOPED_TRACE(installed.fileName);
        EXPECT_TRUE(names.insert(installed.fileName).second);
        EXPECT_TRUE(installed.fileName.ends_with(".map"));
        EXPECT_EQ(installed.fileName.find_first_not_of("abcdefghijklmnopqrstuvwxyz-."), std::string::npos);
        EXPECT_FALSE(installed.formula.empty());
        EXPECT_EQ(installed.formula.find('\n'), std::string::npos);
        int largestStep = 0, distinct = 0;
        for (int k = 1; k <= kMapEntries; ++k) {
            const MapEntry& e = installed.map.at(k);
            for (int v : {e.R, e.G, e.B}) {
                EXPECT_GE(v, 0);
                EXPECT_LE(v, 255);
            }
            if (k > 1) {
                largestStep = std::max(largestStep, Step(e, installed.map.at(k - 1)));
                distinct += e != installed.map.at(k - 1);
            }
        }
        // A smooth palette: many colours, no jump.
        EXPECT_GE(distinct, 100);
        EXPECT_LE(largestStep, 24);
        // A cyclic map's step from entry 256 back to entry 1 is no larger than its steps inside.
        if (installed.cyclic)
            EXPECT_LE(Step(installed.map.at(256), installed.map.at(1)), std::max(largestStep, 1));
        else
            EXPECT_GT(Step(installed.map.at(256), installed.map.at(1)), 2 * largestStep);
    }
}

// Runs of spaces and line ends as one space: the help wraps its lines.
std::string OneSpaced(const std::string& text)
{
    std::string spaced;
    for (char c : text)
        if (!(c == ' ' || c == '\n') || (!spaced.empty() && spaced.back() != ' '))
            spaced += c == '\n' ? ' ' : c;
    return spaced;
}

TEST(InstalledMaps, EveryFormulaIsWrittenInTheHelp)
{
    const std::string help = OneSpaced(FileText(std::filesystem::path(SFUMATRIX_SOURCE_DIR) / "help.txt"));
    for (const InstalledMap& installed : InstalledMaps()) {
        EXPECT_NE(help.find(installed.fileName), std::string::npos) << installed.fileName;
        EXPECT_NE(help.find(installed.fileName + " " + OneSpaced(installed.formula)), std::string::npos)
            << installed.formula;
    }
}

TEST(InstalledMaps, TheBuildStepWritesEachMapAsItIs)
{
    const std::filesystem::path folder = SFUMATRIX_MAPS_FOLDER;
    const std::vector<InstalledMap> maps = InstalledMaps();
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files += entry.path().extension() == ".map";
    EXPECT_EQ(files, maps.size());
    for (const InstalledMap& installed : maps) {
        const std::string path = (folder / installed.fileName).string();
        const formats::GradientsResult read = formats::ReadAnyFormat(FileText(path), path);
        ASSERT_FALSE(read.failure) << path;
        ASSERT_EQ(read.gradients.size(), 1u);
        EXPECT_EQ(read.gradients[0].map, installed.map) << path;
    }
}

TEST(InstalledMapsFolder, CandidatesFromTheProgramFolder)
{
    const std::vector<std::string> expected = {"/usr/lib/sfumatrix/share/sfumatrix/maps",
                                               "/usr/lib/share/sfumatrix/maps", "/usr/share/sfumatrix/maps",
                                               "/usr/share/sfumatrix/maps"};
    EXPECT_EQ(InstalledMapsCandidates("/usr/lib/sfumatrix"), expected);
    const struct {
        const char* program;
        const char* present;
        const char* found;
    } cases[] = {
        {"/opt/sfumatrix", "/opt/sfumatrix/share/sfumatrix/maps", "/opt/sfumatrix/share/sfumatrix/maps"},
        {"/src/build/app", "/src/build/share/sfumatrix/maps", "/src/build/share/sfumatrix/maps"},
        {"/usr/lib/sfumatrix", "/usr/share/sfumatrix/maps", "/usr/share/sfumatrix/maps"},
        {"/home/a/bin", "/usr/share/sfumatrix/maps", "/usr/share/sfumatrix/maps"},
        {"/home/a/bin", "/altrove", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(InstalledMapsFolder(c.program, [&](const std::string& folder) { return folder == c.present; }),
                  c.found);
    }
    // The build folder's own programs, in build/cli, find the build step's folder.
    const std::filesystem::path maps = std::filesystem::path(SFUMATRIX_MAPS_FOLDER).lexically_normal();
    EXPECT_EQ(InstalledMapsFolder((maps.parent_path().parent_path().parent_path() / "cli").string()), maps.string());
}

} // namespace
} // namespace sfumatrix::library
