#include "folder_reading.h"

#include <QCoreApplication>
#include <QPointer>

#include <filesystem>

namespace sfumatrix {

namespace {

// The folder and every subfolder not hidden, for the watcher.
QStringList FoldersUnder(const std::string& folder, const std::atomic<bool>& cancel)
{
    namespace fs = std::filesystem;
    QStringList folders{QString::fromStdString(folder)};
    std::error_code error;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && it != fs::recursive_directory_iterator() && !cancel; it.increment(error)) {
        if (!it->is_directory(error))
            continue;
        if (it->path().filename().string().starts_with('.')) {
            it.disable_recursion_pending();
            continue;
        }
        folders << QString::fromStdString(it->path().string());
    }
    return folders;
}

} // namespace

FolderReading::FolderReading(QObject* parent) : QObject(parent) {}

FolderReading::~FolderReading()
{
    for (const auto& run : runs_)
        run->cancel = true;
    for (const auto& run : runs_)
        if (run->thread.joinable())
            run->thread.join();
}

void FolderReading::stop()
{
    if (!runs_.empty())
        runs_.back()->cancel = true;
    ++generation_;
    running_ = false;
    joinFinished();
}

void FolderReading::joinFinished()
{
    std::erase_if(runs_, [](const std::unique_ptr<Run>& run) {
        if (!run->done)
            return false;
        run->thread.join();
        return true;
    });
}

void FolderReading::start(const QString& folder, bool withKeys)
{
    stop();
    running_ = true;
    auto run = std::make_unique<Run>();
    Run* current = run.get();
    const std::uint64_t generation = generation_;
    QPointer<FolderReading> self(this);
    // Rows cross to the window's thread queued; a stopped reading's stragglers are dropped there.
    const auto deliver = [self, generation](auto&& step) {
        QMetaObject::invokeMethod(
            qApp, [self, generation, step = std::forward<decltype(step)>(step)]() mutable {
                if (self && self->generation_ == generation)
                    step(*self);
            },
            Qt::QueuedConnection);
    };
    current->thread = std::thread([current, deliver, path = folder.toStdString(), withKeys] {
        library::IndexFolder(
            path, withKeys,
            [&](std::vector<library::LibraryEntry> rows) {
                deliver([rows = std::move(rows)](FolderReading& reading) mutable { emit reading.rowsRead(std::move(rows)); });
            },
            &current->cancel);
        if (!current->cancel) {
            QStringList folders = FoldersUnder(path, current->cancel);
            deliver([folders](FolderReading& reading) {
                reading.running_ = false;
                emit reading.finished(folders);
            });
        }
        current->done = true;
    });
    runs_.push_back(std::move(run));
}

} // namespace sfumatrix
