// The Sfumatrix window program: its language, settings and main window, and any maps it is given.

#include "command_line.h"
#include "form1.h"
#include "language_setting.h"
#include "palette_state.h"
#include "program_settings.h"
#include "qt_dialogs.h"
#include "qt_platform.h"
#include "translations.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<std::string> ArgumentsOf(int argc, char* argv[])
{
    return std::vector<std::string>(argv + 1, argv + argc);
}

// The map files named after the program (the file manager passes one for a
// .map file), as full paths: start-up makes the program's folder current, so
// a name relative to the folder the program was started from must be
// resolved first.
QStringList FullPaths(const std::vector<std::string>& files)
{
    QStringList paths;
    for (const std::string& file : files)
        paths << QDir::cleanPath(QFileInfo(QFile::decodeName(file.c_str())).absoluteFilePath());
    return paths;
}

int PrintText(std::FILE* stream, const std::string& text, int status)
{
    std::fputs(text.c_str(), stream);
    return std::fflush(stream) == 0 ? status : 1;
}

// Help and version need no window, so no display either.
int AnswerTextRequest(const sfumatrix::ProgramRequest& request)
{
    using Action = sfumatrix::ProgramRequest::Action;
    switch (request.action) {
    case Action::Help: return PrintText(stdout, sfumatrix::ProgramHelpText(), 0);
    case Action::Version: return PrintText(stdout, sfumatrix::ProgramVersionText(), 0);
    case Action::WrongUsage: return PrintText(stderr, sfumatrix::WrongUsageText(request.wrongOption), 2);
    case Action::Run: break;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (sfumatrix::AsksOnlyForText(ArgumentsOf(argc, argv)))
        return AnswerTextRequest(sfumatrix::ReadProgramArguments(ArgumentsOf(argc, argv)));
    if (const std::optional<std::string> wrong = sfumatrix::FirstUnknownOption(ArgumentsOf(argc, argv)))
        return AnswerTextRequest({sfumatrix::ProgramRequest::Action::WrongUsage, {}, *wrong});
    QApplication app(argc, argv); // takes Qt's own options out of argv
    const sfumatrix::ProgramRequest request = sfumatrix::ReadProgramArguments(ArgumentsOf(argc, argv));
    if (request.action != sfumatrix::ProgramRequest::Action::Run)
        return AnswerTextRequest(request);
    QApplication::setApplicationName(QStringLiteral("Sfumatrix"));
    QApplication::setApplicationVersion(QStringLiteral("1.2"));
    QApplication::setDesktopFileName(QStringLiteral("sfumatrix"));
    // One settings file: what an earlier version kept in another is moved first.
    sfumatrix::MoveEarlierSettings();
    sfumatrix::QtPlatform platform;
    // The language, chosen in the menu or else by the environment, before any window is built.
    sfumatrix::InstallLanguage(app,
                               sfumatrix::i18n::ChooseLanguage(sfumatrix::ReadLanguageSetting(platform),
                                                               sfumatrix::i18n::LocaleEnvironment::FromProcess()),
                               platform.programFolder());
    const QStringList mapFiles = FullPaths(request.mapFiles);

    sfumatrix::PaletteState state;
    sfumatrix::QtDialogs dialogs(platform);
    sfumatrix::Form1 window(state, platform, dialogs);
    platform.setDialogParent(&window);
    window.Form_Load();
    window.show();
    // Loaded once the window is up, so that any message stands over it.
    if (!mapFiles.isEmpty())
        QTimer::singleShot(0, &window, [&window, mapFiles] { window.openMapFiles(mapFiles); });
    return app.exec();
}
