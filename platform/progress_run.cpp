#include "progress_run.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <algorithm>
#include <future>

namespace sfumatrix {

// The translation context of this file's texts.
struct ProgressRun {
    Q_DECLARE_TR_FUNCTIONS(sfumatrix::ProgressRun)
};

bool RunWithProgress(QWidget* parent, const QString& label, int total, const ProgressWork& work,
                     std::chrono::milliseconds quiet)
{
    std::atomic<bool> cancel{false};
    std::atomic<int> done{0};
    std::future<bool> finished = std::async(std::launch::async, [&] { return work(cancel, done); });
    if (finished.wait_for(quiet) == std::future_status::ready)
        return finished.get();

    // From here the window's events run, so the progress window is modal to
    // the whole program: no other command can start meanwhile.
    QProgressDialog progress(label, ProgressRun::tr("Annulla"), 0, total, parent);
    progress.setWindowTitle(ProgressRun::tr("Attendere"));
    progress.setAccessibleName(label);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    QObject::connect(&progress, &QProgressDialog::canceled, [&] { cancel = true; });
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (progress.wasCanceled())
            cancel = true; // also Esc and closing the window
        progress.setValue(std::min(done.load(), total));
        if (finished.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready)
            loop.quit();
    });
    poll.start(50);
    progress.show();
    loop.exec();
    return finished.get();
}

} // namespace sfumatrix
