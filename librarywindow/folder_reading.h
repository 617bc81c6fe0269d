#pragma once

#include "library_index.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace sfumatrix {

// Reads a folder of the library on a thread of its own and hands the rows
// of each file to the window's thread as they come. A new reading, or the
// end of this object, stops the one before it.
class FolderReading : public QObject {
    Q_OBJECT
public:
    explicit FolderReading(QObject* parent = nullptr);
    ~FolderReading() override;

    void start(const QString& folder, bool withKeys);
    void stop();
    bool running() const { return running_; }

signals:
    void rowsRead(std::vector<sfumatrix::library::LibraryEntry> rows);
    // The reading reached its end; `folders` are the folder and its subfolders.
    void finished(QStringList folders);

private:
    struct Run {
        std::atomic<bool> cancel{false};
        std::atomic<bool> done{false};
        std::thread thread;
    };
    void joinFinished();

    std::vector<std::unique_ptr<Run>> runs_; // the last one is current
    std::uint64_t generation_ = 0;
    bool running_ = false;
};

} // namespace sfumatrix
