// Loaded with LD_PRELOAD into a Qt Widgets program by the start-up benchmark:
// takes the program's call of QApplication::exec(), and once the first paint
// has been delivered and the event loop is back (the frame flushed to the
// window), writes the CLOCK_MONOTONIC time in nanoseconds to file descriptor 3
// and ends the program as if its last window had closed. The program itself
// is unchanged and knows nothing of this.

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

class FirstFrame : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                char line[64];
                const int length = std::snprintf(line, sizeof line, "%lld\n",
                                                 static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                if (write(3, line, static_cast<size_t>(length)) != length)
                    std::_Exit(3);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

} // namespace

int QApplication::exec()
{
    using Exec = int (*)();
    const auto real = reinterpret_cast<Exec>(dlsym(RTLD_NEXT, "_ZN12QApplication4execEv"));
    if (!real || fcntl(3, F_GETFD) == -1) {
        std::fprintf(stderr, "first_frame_probe: no QApplication::exec() to wrap, or no descriptor 3\n");
        std::_Exit(3);
    }
    static FirstFrame probe;
    qApp->installEventFilter(&probe);
    return real();
}
