#include "form1.h"
#include "palette_state.h"
#include "qt_platform.h"
#include "translations.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sfumatrix"));
    QApplication::setApplicationVersion(QStringLiteral("1.2"));
    QApplication::setDesktopFileName(QStringLiteral("sfumatrix"));
    sfumatrix::InstallItalianTranslations(app);

    sfumatrix::PaletteState state;
    sfumatrix::QtPlatform platform;
    sfumatrix::Form1 window(state, platform);
    platform.setDialogParent(&window);
    window.Form_Load();
    window.show();
    return app.exec();
}
