#include "file_system.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sfumatrix::FileSystem {

namespace {

QByteArray NativePath(const QString& path) { return QFile::encodeName(path); }

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

mode_t CurrentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

} // namespace

QString reasonForErrno(int error)
{
    switch (error) {
    case ENOENT: return QStringLiteral("Il file o la cartella non esiste.");
    case EACCES:
    case EPERM: return QStringLiteral("Permesso negato.");
    case EISDIR: return QStringLiteral("Il percorso indica una cartella, non un file.");
    case ENOTDIR: return QStringLiteral("Una parte del percorso non è una cartella.");
    case ENOSPC: return QStringLiteral("Spazio su disco esaurito.");
    case EDQUOT: return QStringLiteral("Quota disco superata.");
    case EFBIG: return QStringLiteral("Il file supera la dimensione massima consentita.");
    case EROFS: return QStringLiteral("Il file system è di sola lettura.");
    case ENAMETOOLONG: return QStringLiteral("Il nome del file è troppo lungo.");
    case EIO: return QStringLiteral("Errore di lettura o scrittura sul dispositivo.");
    default: return QStringLiteral("Errore di sistema: %1.").arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

FileOutcome readInChunks(const QString& path, const std::function<bool(std::string_view)>& sink,
                         std::size_t chunkSize)
{
    Descriptor file{::open(NativePath(path).constData(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0)
        return FileOutcome::failure(reasonForErrno(errno));
    struct stat info {};
    if (::fstat(file.fd, &info) == 0 && S_ISDIR(info.st_mode))
        return FileOutcome::failure(reasonForErrno(EISDIR));
    std::string buffer(chunkSize, '\0');
    for (;;) {
        const ssize_t got = ::read(file.fd, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return FileOutcome::failure(reasonForErrno(errno));
        }
        if (got == 0)
            return FileOutcome::success();
        if (!sink(std::string_view(buffer.data(), static_cast<std::size_t>(got))))
            return FileOutcome::success();
    }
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
        return FileOutcome::failure(QStringLiteral("Il file è troppo grande."));
    return outcome;
}

FileOutcome writeAtomically(const QString& path, std::string_view bytes)
{
    // Write through a symbolic link to the file it names, not over the link.
    QString target = path;
    const QFileInfo info(path);
    if (info.isSymLink() && info.exists())
        target = info.canonicalFilePath();
    const QByteArray nativeTarget = NativePath(target);

    mode_t mode = 0666;
    bool replacing = false;
    struct stat existing {};
    if (::stat(nativeTarget.constData(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode))
            return FileOutcome::failure(reasonForErrno(EISDIR));
        if (!S_ISREG(existing.st_mode))
            return FileOutcome::failure(QStringLiteral("Il percorso non indica un file normale."));
        if ((existing.st_mode & 0222) == 0 || ::access(nativeTarget.constData(), W_OK) != 0)
            return FileOutcome::failure(QStringLiteral("Il file esistente è di sola lettura."));
        mode = existing.st_mode & 07777;
        replacing = true;
    }

    const QString folder = QFileInfo(target).absolutePath();
    // A short name of its own, so that a target whose name is as long as a
    // name can be still gets a temporary beside it.
    QByteArray temp = NativePath(QDir(folder).filePath(QStringLiteral(".sfumatrix-XXXXXX")));
    Descriptor file{::mkstemp(temp.data())};
    if (file.fd < 0)
        return FileOutcome::failure(reasonForErrno(errno));
    auto fail = [&](int error) {
        ::close(file.fd);
        file.fd = -1;
        ::unlink(temp.constData());
        return FileOutcome::failure(reasonForErrno(error));
    };
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(file.fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        written += static_cast<std::size_t>(n);
    }
    // A replaced file keeps its permissions; a new one gets the usual ones.
    if (::fchmod(file.fd, replacing ? mode : mode & ~CurrentUmask()) != 0)
        return fail(errno);
    if (::fsync(file.fd) != 0)
        return fail(errno);
    const int fd = file.fd;
    file.fd = -1;
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.constData());
        return FileOutcome::failure(reasonForErrno(error));
    }
    if (::rename(temp.constData(), nativeTarget.constData()) != 0) {
        const int error = errno;
        ::unlink(temp.constData());
        return FileOutcome::failure(reasonForErrno(error));
    }
    // Make the rename itself durable; the file is complete whatever happens here.
    Descriptor directory{::open(NativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (directory.fd >= 0)
        ::fsync(directory.fd);
    return FileOutcome::success();
}

bool plainFileExistsWithExactName(const QString& folder, const QString& name)
{
    // A directory listing, so that the name found is compared exactly: a
    // file whose name differs only in case does not count.
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot);
    return files.contains(name, Qt::CaseSensitive);
}

bool makeCurrentFolder(const QString& folder) { return QDir::setCurrent(folder); }

} // namespace sfumatrix::FileSystem
