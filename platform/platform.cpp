#include "platform.h"

#include "file_system.h"

#include <cmath>

namespace sfumatrix {

int ScreenMetrics::widthInPixels() const
{
    return static_cast<int>(std::lround(geometry.width() * devicePixelRatio));
}

QPoint ScreenMetrics::centredTopLeft(QSize outer) const
{
    return {geometry.left() + (geometry.width() - outer.width()) / 2,
            geometry.top() + (geometry.height() - outer.height()) / 2};
}

QString Platform::traceFolder() const
{
    const QString program = programFolder();
    if (canWriteIn(program))
        return program;
    const QString data = userDataFolder();
    if (data.isEmpty())
        return program; // nowhere better: the write then says why it failed
    FileSystem::makeFolder(data);
    return data;
}

QList<FileFilter> MapFileFilters()
{
    return {{QStringLiteral("Files mappe (*.MAP)"), QStringLiteral("*.MAP")},
            {QStringLiteral("Tutti i files (*.*)"), QStringLiteral("*.*")}};
}

} // namespace sfumatrix
