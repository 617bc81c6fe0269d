#include "platform.h"

#include <QCoreApplication>

#include <algorithm>

#include "file_system.h"

#include <cmath>

namespace sfumatrix {

// The translation context of this file's texts.
struct PlatformTexts {
    Q_DECLARE_TR_FUNCTIONS(sfumatrix::PlatformTexts)
};

int ScreenMetrics::widthInPixels() const
{
    return static_cast<int>(std::lround(geometry.width() * devicePixelRatio));
}

QPoint ScreenMetrics::centredTopLeft(QSize outer) const
{
    return {geometry.left() + (geometry.width() - outer.width()) / 2,
            geometry.top() + (geometry.height() - outer.height()) / 2};
}

QRect ScreenMetrics::fitted(QRect outer, QSize smallest) const
{
    const QSize size = outer.size().boundedTo(available.size()).expandedTo(smallest);
    const auto within = [](int start, int length, int areaStart, int areaLength) {
        return std::max(areaStart, std::min(start, areaStart + areaLength - length));
    };
    return {QPoint(within(outer.left(), size.width(), available.left(), available.width()),
                   within(outer.top(), size.height(), available.top(), available.height())),
            size};
}

Platform::DialogOwner::DialogOwner(Platform& platform, QWidget* window)
    : platform_(platform), previous_(platform.dialogOwner_)
{
    platform_.dialogOwner_ = window;
}

Platform::DialogOwner::~DialogOwner() { platform_.dialogOwner_ = previous_; }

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
    return {{PlatformTexts::tr("Files mappe (*.MAP)"), QStringLiteral("*.MAP")},
            {PlatformTexts::tr("Tutti i files (*.*)"), QStringLiteral("*.*")}};
}

} // namespace sfumatrix
