// English comes from the module beside the tool, found from the tool's own
// folder; without the module, or without the catalogues, the tool stays in
// Italian and still works.

#include "tool_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace sfumatrix::test {
namespace {

namespace fs = std::filesystem;

// The exact lines expected in Italian and in English for an unknown command and for a file that is
// missing.
const std::string kItalianUnknown = "sfumatrix-map: comando sconosciuto 'bogus'; 'sfumatrix-map --help' mostra l'uso.";
const std::string kEnglishUnknown = "sfumatrix-map: unknown command 'bogus'; 'sfumatrix-map --help' shows the usage.";
const std::string kItalianUnreadable = "sfumatrix-map: assente.map: impossibile leggere il file: "
                                       "Il file o la cartella non esiste.";
const std::string kEnglishUnreadable = "sfumatrix-map: assente.map: cannot read the file: "
                                       "The file or folder does not exist.";

// A self-contained install in `root`: the tool, optionally its module, and
// optionally the catalogues in share/sfumatrix/translations.
fs::path Install(const fs::path& root, bool module, bool catalogues)
{
    // SFUMATRIX_MAP_PATH is the built tool; the module is looked for in that tool's folder and
    // copied beside the copy.
    const fs::path tool(SFUMATRIX_MAP_PATH);
    fs::copy_file(tool, root / "sfumatrix-map");
    if (module)
        fs::copy_file(tool.parent_path() / "sfumatrix-map-english.so", root / "sfumatrix-map-english.so");
    if (catalogues) {
        const fs::path folder = root / "share/sfumatrix/translations";
        fs::create_directories(folder);
        // Both catalogues are copied, the tool's and the core's, so the core's messages can be
        // translated as well.
        for (const char* name : {"sfumatrix-map_en.qm", "sfumatrix-core_en.qm"})
            fs::copy_file(fs::path(SFUMATRIX_TRANSLATIONS_FOLDER) / name, folder / name);
    }
    // Runs go through this copy, so the install folder decides what the tool finds.
    return root / "sfumatrix-map";
}

TEST(EnglishModule, EnglishNeedsBothTheModuleAndTheCatalogues)
{
    const struct {
        bool module;
        bool catalogues;
        bool english;
    } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const auto& c : cases) {
        const ScratchFolder folder;
        const fs::path program = Install(folder.path(), c.module, c.catalogues);
        // A failure label such as "module catalogues" or "catalogues".
        const std::string label = std::string(c.module ? "module " : "") + (c.catalogues ? "catalogues" : "");
        const ToolRun unknown = ExpectUsageError({"--lang", "en", "bogus"}, {}, folder.path(), program);
        EXPECT_EQ(unknown.errLines(), std::vector<std::string>{c.english ? kEnglishUnknown : kItalianUnknown})
            << label;
        // A core message, translated through the patterns the tool hands the module.
        const ToolRun unreadable = RunTool({"keys", "assente.map"}, {}, folder.path(), {}, {"LANG=en_GB.UTF-8"},
                                           program);
        EXPECT_EQ(unreadable.status, 1) << label;
        EXPECT_EQ(unreadable.errLines(),
                  std::vector<std::string>{c.english ? kEnglishUnreadable : kItalianUnreadable})
            << label;
    }
}

TEST(EnglishModule, ItalianWorksWithoutTheModule)
{
    const ScratchFolder folder;
    const fs::path program = Install(folder.path(), false, false);
    // The copy without module or catalogues must give the same bytes as the built tool, one line
    // for each of the 256 entries made from the two keys.
    const ToolRun run = RunTool({"generate"}, std::string("0 0 0\n255 255 255\n"), folder.path(), {}, {}, program);
    const ToolRun built = RunTool({"generate"}, std::string("0 0 0\n255 255 255\n"));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, built.out);
    EXPECT_EQ(SplitLines(run.out).size(), 256u);
}

} // namespace
} // namespace sfumatrix::test
