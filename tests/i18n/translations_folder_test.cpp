// Tests where the translations are looked for from the program's folder, and that the build's folder holds the
// windows' English.

#include "translations_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace sfumatrix::i18n {
namespace {

TEST(TranslationsFolder, CandidatesFromTheProgramFolder)
{
    const std::vector<std::string> expected = {
        "/usr/lib/sfumatrix/share/sfumatrix/translations", "/usr/lib/share/sfumatrix/translations",
        "/usr/share/sfumatrix/translations", "/usr/share/sfumatrix/translations"};
    EXPECT_EQ(TranslationsCandidates("/usr/lib/sfumatrix"), expected);
    const struct {
        const char* program;
        const char* present;
        const char* found;
    } cases[] = {
        {"/opt/sfumatrix", "/opt/sfumatrix/share/sfumatrix/translations", "/opt/sfumatrix/share/sfumatrix/translations"},
        {"/src/build/app", "/src/build/share/sfumatrix/translations", "/src/build/share/sfumatrix/translations"},
        {"/src/build/cli/", "/src/build/share/sfumatrix/translations", "/src/build/share/sfumatrix/translations"},
        {"/usr/lib/sfumatrix", "/usr/share/sfumatrix/translations", "/usr/share/sfumatrix/translations"},
        {"/home/a/bin", "/usr/share/sfumatrix/translations", "/usr/share/sfumatrix/translations"},
        {"/home/a/bin", "/altrove", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(TranslationsFolder(c.program, [&](const std::string& folder) { return folder == c.present; }),
                  c.found);
    }
}

TEST(TranslationsFolder, TheBuildFolderHoldsTheWindowsEnglish)
{
    // The build's own programs, in build/app, find what lrelease wrote.
    const std::filesystem::path folder = std::filesystem::path(SFUMATRIX_TRANSLATIONS_FOLDER).lexically_normal();
    const std::string found = TranslationsFolder((folder.parent_path().parent_path().parent_path() / "app").string());
    ASSERT_EQ(found, folder.string());
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / TranslationFileName("sfumatrix", "en")));
}

TEST(TranslationsFolder, FileNames)
{
    EXPECT_EQ(TranslationFileName("sfumatrix", "en"), "sfumatrix_en.qm");
    EXPECT_EQ(TranslationFileName("sfumatrix-map", "it"), "sfumatrix-map_it.qm");
}

} // namespace
} // namespace sfumatrix::i18n
