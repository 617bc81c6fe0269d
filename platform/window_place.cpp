#include "window_place.h"

#include "platform.h"
#include "program_settings.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace sfumatrix {

namespace {

// Watches the window until the window manager has framed it, then fits it
// once with its own frame and goes.
class FitWhenFramed : public QObject {
public:
    FitWhenFramed(QWidget& window, const ScreenMetrics& screen) : QObject(&window), window_(&window), screen_(screen)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            QTimer::singleShot(0, this, [this] { fit(); });
            break;
        case QEvent::Hide:
            deleteLater();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void fit()
    {
        if (!window_ || !window_->isVisible())
            return;
        const QRect inner = window_->geometry();
        const QRect outer = window_->frameGeometry();
        if (outer == inner) {
            // Not framed yet: the frame's extents may come without a move;
            // asked again for a few seconds (without a window manager, never).
            if (++tries_ < 60)
                QTimer::singleShot(50, this, [this] { fit(); });
            return;
        }
        const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                             outer.bottom() - inner.bottom());
        const QRect fitted = screen_.fitted(outer, window_->minimumSizeHint().grownBy(frame));
        if (fitted != outer)
            window_->setGeometry(fitted.marginsRemoved(frame));
        deleteLater();
    }

    QPointer<QWidget> window_;
    ScreenMetrics screen_;
    int tries_ = 0;
};

} // namespace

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
    FitOnceFramed(window, screen);
}

void FitOnceFramed(QWidget& window, const ScreenMetrics& screen)
{
    if (!window.isVisible())
        new FitWhenFramed(window, screen);
}

void RememberPlace(const QWidget& window, const QString& key) { ProgramSettings().setValue(key, window.saveGeometry()); }

} // namespace sfumatrix
