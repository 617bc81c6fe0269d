#include "file_system.h"

#include "core_message_translation.h"
#include "files.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace sfumatrix::FileSystem {

namespace {

// The translation context of this file's texts.
struct FileSystemTexts {
    Q_DECLARE_TR_FUNCTIONS(sfumatrix::FileSystemTexts)
};

std::string NativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

FileOutcome Outcome(int error)
{
    return error == 0 ? FileOutcome::success() : FileOutcome::failure(reasonForErrno(error));
}

} // namespace

QString reasonForErrno(int error) { return i18n::TranslatedCoreMessage(files::ReasonForError(error)); }

FileOutcome readInChunks(const QString& path, const std::function<bool(std::string_view)>& sink,
                         std::size_t chunkSize)
{
    // Only a regular file: a FIFO or a device would block the window, or never end.
    return Outcome(files::ReadFileInChunks(NativePath(path), sink, chunkSize, files::Accepted::RegularOnly));
}

FileOutcome readSmallFile(const QString& path, std::string& contents, std::size_t maxBytes)
{
    contents.clear();
    bool tooLarge = false;
    const FileOutcome outcome = readInChunks(path, [&](std::string_view chunk) {
        if (contents.size() + chunk.size() > maxBytes) {
            tooLarge = true;
            return false;
        }
        contents.append(chunk);
        return true;
    });
    if (outcome.ok && tooLarge)
        return FileOutcome::failure(FileSystemTexts::tr("Il file è troppo grande."));
    return outcome;
}

FileOutcome writeAtomically(const QString& path, std::string_view bytes)
{
    // The batch tool's rules for -o; a FIFO nobody reads is refused rather
    // than waited for, which would hang the window.
    return Outcome(files::WriteOutputFile(NativePath(path), bytes, files::FifoWithoutReader::Refuse));
}

bool plainFileExistsWithExactName(const QString& folder, const QString& name)
{
    // A directory listing, so that the name found is compared exactly: a
    // file whose name differs only in case does not count.
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot);
    return files.contains(name, Qt::CaseSensitive);
}

bool canWriteIn(const QString& folder)
{
    // Asked of the kernel for this process's user, so that permission bits,
    // access lists and read-only mounts all count.
    const QByteArray native = QFile::encodeName(folder);
    struct stat info {};
    return ::stat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && ::access(native.constData(), W_OK | X_OK) == 0;
}

bool makeFolder(const QString& folder) { return QDir().mkpath(folder); }

bool makeCurrentFolder(const QString& folder) { return QDir::setCurrent(folder); }

} // namespace sfumatrix::FileSystem
