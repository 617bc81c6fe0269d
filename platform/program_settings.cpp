#include "program_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace sfumatrix {

QSettings ProgramSettings() { return QSettings(QStringLiteral("Sfumatrix"), QStringLiteral("Sfumatrix")); }

void MoveEarlierSettings()
{
    // Where QSettings() put them while the application had no organisation.
    QSettings earlier(QStringLiteral("Unknown Organization"), QStringLiteral("Sfumatrix"));
    const QString earlierFile = earlier.fileName();
    if (!QFileInfo::exists(earlierFile) || earlier.status() != QSettings::NoError)
        return;
    QSettings settings = ProgramSettings();
    for (const QString& key : earlier.allKeys())
        if (!settings.contains(key))
            settings.setValue(key, earlier.value(key));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return; // kept, to be moved next time
    if (QFile::remove(earlierFile))
        QDir().rmdir(QFileInfo(earlierFile).absolutePath()); // only if nothing else is there
}

} // namespace sfumatrix
