// The main of the window tests: headless by default, settings in a folder of the run, and the windows in Italian.

#include "translations.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // Headless unless a display or a platform was asked for (the CI has none,
    // and test discovery runs the binary before any ENVIRONMENT applies).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings the windows keep go to a folder of this run, never the user's home.
    const QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    QApplication app(argc, argv);
    // Italian, the windows' own texts, whatever language the machine speaks.
    sfumatrix::InstallLanguage(app, sfumatrix::i18n::Language::Italian, QCoreApplication::applicationDirPath());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
