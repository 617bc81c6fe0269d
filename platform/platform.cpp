#include "platform.h"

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

QList<FileFilter> MapFileFilters()
{
    return {{QStringLiteral("Files mappe (*.MAP)"), QStringLiteral("*.MAP")},
            {QStringLiteral("Tutti i files (*.*)"), QStringLiteral("*.*")}};
}

} // namespace sfumatrix
