// One settings file, Sfumatrix/Sfumatrix.conf in the user's configuration
// folder (this run's temporary XDG_CONFIG_HOME, see qt_test_main.cpp), and
// what versions up to 1.2 left in "Unknown Organization" moved into it once.

#include "language_setting.h"
#include "program_settings.h"
#include "qt_platform.h"
#include "window_place.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QWidget>

#include <gtest/gtest.h>

namespace sfumatrix {
namespace {

class ProgramSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder comes from XDG_CONFIG_HOME; an empty value stops setup here, so the removals
        // below never run on a path built from an empty string.
        home = qEnvironmentVariable("XDG_CONFIG_HOME");
        ASSERT_FALSE(home.isEmpty());
        // Both folders are removed so that each test starts with no earlier file and no program
        // file, and nothing left by another test can make a move or a write look done.
        QDir(home + QStringLiteral("/Unknown Organization")).removeRecursively();
        QDir(home + QStringLiteral("/Sfumatrix")).removeRecursively();
    }
    // The file that versions up to 1.2 wrote, under the organisation name QSettings uses when none
    // is set.
    QString earlierFile() const { return home + QStringLiteral("/Unknown Organization/Sfumatrix.conf"); }
    QString programFile() const { return home + QStringLiteral("/Sfumatrix/Sfumatrix.conf"); }
    // The parent folder is made first because opening a QFile for writing does not create missing
    // folders. A failed ASSERT here fails the test but returns only from this helper.
    static void write(const QString& path, const QByteArray& text)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Comparing the byte count catches a short write, which would leave a settings file that
        // parses differently.
        ASSERT_EQ(file.write(text), text.size());
    }
    // What the file itself holds, read apart from the program's own settings.
    QVariant inProgramFile(const QString& key) const { return QSettings(programFile(), QSettings::IniFormat).value(key); }

    // Set once per test in SetUp and used by every path helper.
    QString home;
};

// The earlier file has lingua, the flag, preferiti and cartelle. The program's file has only
// cartelle and geometria. After the move, keys the program's file lacks come from the earlier
// file, and cartelle keeps "/nuova" rather than the earlier two folders.
TEST_F(ProgramSettingsTest, TheEarlierFileIsMovedOnceAndTheProgramsFileWinsOnEveryKeyItHas)
{
    // In the INI text, "\\t" reads back as a tab and ", " separates list items, so preferiti comes
    // back as two strings, each with a tab.
    write(earlierFile(), "[strumenti]\nlingua=en\nsintesiEsattaAlCaricamento=true\n"
                         "[RaccoltaMappe]\npreferiti=a.map\\t1, b.map\\t2\ncartelle=/vecchia, /altra\n");
    write(programFile(), "[RaccoltaMappe]\ncartelle=/nuova\n[AnteprimaFrattale]\ngeometria=@ByteArray(xyz)\n");
    // Another program without an organisation of its own shares the folder.
    write(home + QStringLiteral("/Unknown Organization/altro.conf"), "[a]\nb=1\n");

    MoveEarlierSettings();

    EXPECT_FALSE(QFileInfo::exists(earlierFile()));
    // Only the program's own file leaves the shared folder; another program's file beside it
    // stays.
    EXPECT_TRUE(QFileInfo::exists(home + QStringLiteral("/Unknown Organization/altro.conf")));
    QtPlatform platform;
    EXPECT_EQ(ReadLanguageSetting(platform), i18n::LanguageSetting::English);
    EXPECT_TRUE(platform.readFlag(QStringLiteral("strumenti/sintesiEsattaAlCaricamento"), false));
    EXPECT_EQ(platform.readStrings(QStringLiteral("RaccoltaMappe/preferiti")),
              QStringList({QStringLiteral("a.map\t1"), QStringLiteral("b.map\t2")}));
    EXPECT_EQ(platform.readStrings(QStringLiteral("RaccoltaMappe/cartelle")), QStringList{QStringLiteral("/nuova")});
    // Read straight from the file, so the moved values must be on disk and not only in memory.
    EXPECT_EQ(inProgramFile(QStringLiteral("strumenti/lingua")).toString(), QStringLiteral("en"));
    EXPECT_EQ(inProgramFile(QStringLiteral("AnteprimaFrattale/geometria")).toByteArray(), QByteArray("xyz"));

    // Once: a later start moves nothing back over what the user changed since.
    WriteLanguageSetting(platform, i18n::LanguageSetting::Italian);
    // The earlier file is gone after the first move, so this second call finds nothing to copy,
    // and the Italian choice written just before survives.
    MoveEarlierSettings();
    EXPECT_EQ(ReadLanguageSetting(platform), i18n::LanguageSetting::Italian);
}

// With no other file in it, the earlier folder is removed along with its settings file.
TEST_F(ProgramSettingsTest, TheEarlierFolderGoesWhenNothingElseIsInIt)
{
    write(earlierFile(), "[strumenti]\nlingua=en\n");
    MoveEarlierSettings();
    EXPECT_FALSE(QFileInfo::exists(home + QStringLiteral("/Unknown Organization")));
    EXPECT_EQ(inProgramFile(QStringLiteral("strumenti/lingua")).toString(), QStringLiteral("en"));
}

// Each kind of write (language, string list, flag, window place) lands in the program's file, and
// none of them recreates the earlier folder.
TEST_F(ProgramSettingsTest, EverySettingIsWrittenToTheOneFile)
{
    QtPlatform platform;
    WriteLanguageSetting(platform, i18n::LanguageSetting::English);
    platform.writeStrings(QStringLiteral("RaccoltaMappe/preferiti"), {QStringLiteral("c.map\t3")});
    platform.writeFlag(QStringLiteral("strumenti/sintesiEsattaAlCaricamento"), true);
    QWidget window;
    // A real geometry gives RememberPlace something to store; the test checks only that the stored
    // bytes are not empty.
    window.setGeometry(10, 20, 300, 200);
    RememberPlace(window, QStringLiteral("AnalisiMappa/geometria"));

    EXPECT_EQ(inProgramFile(QStringLiteral("strumenti/lingua")).toString(), QStringLiteral("en"));
    EXPECT_EQ(inProgramFile(QStringLiteral("RaccoltaMappe/preferiti")).toString(), QStringLiteral("c.map\t3"));
    EXPECT_TRUE(inProgramFile(QStringLiteral("strumenti/sintesiEsattaAlCaricamento")).toBool());
    EXPECT_FALSE(inProgramFile(QStringLiteral("AnalisiMappa/geometria")).toByteArray().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(home + QStringLiteral("/Unknown Organization")));
}

} // namespace
} // namespace sfumatrix
