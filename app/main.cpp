#include "form1.h"
#include "palette_state.h"
#include "qt_platform.h"
#include "translations.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {

// The map files named after the program (the file manager passes one for a
// .map file), as full paths: start-up makes the program's folder current, so
// a name relative to the folder the program was started from must be
// resolved first.
QStringList MapFilesFromCommandLine(int argc, char* argv[])
{
    QStringList paths;
    for (int i = 1; i < argc; ++i)
        paths << QDir::cleanPath(QFileInfo(QFile::decodeName(argv[i])).absoluteFilePath());
    return paths;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv); // takes Qt's own options out of argv
    QApplication::setApplicationName(QStringLiteral("Sfumatrix"));
    QApplication::setApplicationVersion(QStringLiteral("1.2"));
    QApplication::setDesktopFileName(QStringLiteral("sfumatrix"));
    sfumatrix::InstallItalianTranslations(app);
    const QStringList mapFiles = MapFilesFromCommandLine(argc, argv);

    sfumatrix::PaletteState state;
    sfumatrix::QtPlatform platform;
    sfumatrix::Form1 window(state, platform);
    platform.setDialogParent(&window);
    window.Form_Load();
    window.show();
    // Loaded once the window is up, so that any message stands over it.
    if (!mapFiles.isEmpty())
        QTimer::singleShot(0, &window, [&window, mapFiles] { window.openMapFiles(mapFiles); });
    return app.exec();
}
