#include "screen_fit.h"

#include <QMargins>
#include <QScreen>
#include <QWidget>

namespace sfumatrix {

QSize SizeWithinScreen(const QWidget& window, QSize wanted)
{
    const QWidget* parent = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    const QScreen* screen = parent ? parent->screen() : window.screen();
    if (!screen)
        return wanted;
    QMargins frame(4, 28, 4, 4);
    if (parent && parent->isVisible()) {
        const QRect outer = parent->frameGeometry(), inner = parent->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    }
    return wanted.boundedTo(screen->availableGeometry().size().shrunkBy(frame));
}

} // namespace sfumatrix
