#include "platform.h"

#include <cmath>

namespace sfumatrix {

int ScreenMetrics::widthInPixels() const
{
    return static_cast<int>(std::lround(geometry.width() * devicePixelRatio));
}

QList<FileFilter> MapFileFilters()
{
    return {{QStringLiteral("Files mappe (*.MAP)"), QStringLiteral("*.MAP")},
            {QStringLiteral("Tutti i files (*.*)"), QStringLiteral("*.*")}};
}

} // namespace sfumatrix
