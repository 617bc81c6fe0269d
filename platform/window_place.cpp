#include "window_place.h"

#include "platform.h"
#include "program_settings.h"

#include <QWidget>

namespace sfumatrix {

void PlaceWindow(QWidget& window, const ScreenMetrics& screen, QSize first, const QString& key)
{
    const QByteArray remembered = ProgramSettings().value(key).toByteArray();
    if (remembered.isEmpty() || !window.restoreGeometry(remembered)) {
        QRect place(QPoint(), first.grownBy(screen.frame));
        place.moveCenter(screen.available.center());
        window.setGeometry(place.marginsRemoved(screen.frame));
    }
    // A remembered place may be on a screen since removed, or larger than this one.
    const QRect outer = window.geometry().marginsAdded(screen.frame);
    const QRect fitted = screen.fitted(outer, window.minimumSizeHint().grownBy(screen.frame));
    window.setGeometry(fitted.marginsRemoved(screen.frame));
}

void RememberPlace(const QWidget& window, const QString& key) { ProgramSettings().setValue(key, window.saveGeometry()); }

} // namespace sfumatrix
