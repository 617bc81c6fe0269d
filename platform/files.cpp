#include "files.h"

#include "core_text.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <ctime>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sfumatrix::files {

namespace {

// Closes a descriptor when it goes out of scope, unless closed before.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    // Gives the descriptor up without closing it.
    void release() { fd_ = -1; }
    // Closes now: 0, or the errno of a failed close.
    int close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

// The usual permissions of a new file.
mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The permissions of the file being replaced, or the usual ones for a new file.
mode_t TargetMode(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        return info.st_mode & 07777;
    return NewFileMode();
}

// Gives the file its permissions, writes the content and waits until it is on disk.
int FillAndSync(int fd, mode_t mode, const ContentWriter& write)
{
    if (::fchmod(fd, mode) != 0)
        return errno;
    if (const int error = write(fd))
        return error;
    if (::fsync(fd) != 0)
        return errno;
    return 0;
}

// Makes a new or renamed name in the folder durable; the file is complete
// whatever happens here.
void SyncFolder(const std::string& folder)
{
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
}

// A short name of its own, so that a target whose name is as long as a name
// can be still gets a temporary beside it.
std::string TemporaryNameIn(const std::string& folder) { return folder + ".sfumatrix-XXXXXX"; }

// The fallback: a named temporary file, renamed over the target when complete.
int WriteThroughNamedFile(const std::string& folder, const std::string& path, mode_t mode,
                          const ContentWriter& write)
{
    std::string temporary = TemporaryNameIn(folder);
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return errno;
    Descriptor file(fd);
    auto abandon = [&](int error) {
        ::unlink(temporary.c_str());
        return error;
    };
    if (const int error = FillAndSync(file.get(), mode, write))
        return abandon(error);
    if (const int error = file.close())
        return abandon(error);
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return abandon(errno);
    SyncFolder(folder);
    return 0;
}

// How linkat reaches an anonymous file: through its /proc/self/fd entry,
// which any user may link, or, without /proc, through the descriptor itself
// (AT_EMPTY_PATH), which needs CAP_DAC_READ_SEARCH.
struct LinkSource {
    int fd;
    std::string procEntry; // empty without /proc

    // 0 or errno. Makes no allocation, so it may run in a vfork child.
    int link(const char* name) const
    {
        const int done = procEntry.empty()
            ? ::linkat(fd, "", AT_FDCWD, name, AT_EMPTY_PATH)
            : ::linkat(AT_FDCWD, procEntry.c_str(), AT_FDCWD, name, AT_SYMLINK_FOLLOW);
        return done == 0 ? 0 : errno;
    }
    // The error says this process may not link the descriptor, not that the
    // folder refuses a new name.
    bool linkingRefused(int error) const { return procEntry.empty() && (error == ENOENT || error == EPERM); }
};

LinkSource LinkSourceFor(int fd)
{
    std::string entry = "/proc/self/fd/" + std::to_string(fd);
    if (::access(entry.c_str(), F_OK) != 0)
        entry.clear();
    return LinkSource{fd, std::move(entry)};
}

// Where a replacement stands: the anonymous file, the temporary name it takes
// for a moment, and the target it is renamed over.
struct Replacement {
    const LinkSource& source;
    std::string temporary; // ends in six letters chosen in LinkAndRename
    const std::string& target;
    std::uint64_t seed;
};

// Names the anonymous file under a fresh temporary name and renames that over
// the target: 0 or errno. Only system calls and no allocation: it runs in a
// vfork child.
int LinkAndRename(Replacement& replacement)
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    char* const letters = replacement.temporary.data() + replacement.temporary.size() - 6;
    std::uint64_t bits = replacement.seed;
    for (int attempt = 0; attempt < 100; ++attempt) {
        bits = bits * 6364136223846793005ULL + 1442695040888963407ULL;
        std::uint64_t pick = bits >> 16;
        for (int i = 0; i < 6; ++i, pick /= 62)
            letters[i] = kLetters[pick % 62];
        const int error = replacement.source.link(replacement.temporary.c_str());
        if (error == EEXIST)
            continue;
        if (error != 0)
            return error;
        if (::rename(replacement.temporary.c_str(), replacement.target.c_str()) == 0)
            return 0;
        const int renameError = errno;
        ::unlink(replacement.temporary.c_str());
        return renameError;
    }
    return EEXIST;
}

std::uint64_t NameSeed()
{
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_nsec) ^ (static_cast<std::uint64_t>(now.tv_sec) << 30)
        ^ (static_cast<std::uint64_t>(::getpid()) << 40);
}

// Replaces an existing target with the anonymous file. Between the link and
// the rename the file has a second name; both steps run in a vfork child, so
// that a kill of this process between them (kill -9, the OOM killer) still
// lets the child finish the rename, and no temporary is left beside the target.
int ReplaceSurvivingAKill(const LinkSource& source, const std::string& folder, const std::string& target,
                          int fd)
{
    Replacement replacement{source, TemporaryNameIn(folder), target, NameSeed()};
    const pid_t child = ::vfork();
    if (child == 0)
        ::_exit(LinkAndRename(replacement));
    if (child < 0)
        return LinkAndRename(replacement); // no child to be had: the steps run here
    int status = 0;
    pid_t waited;
    do
        waited = ::waitpid(child, &status, 0);
    while (waited < 0 && errno == EINTR);
    if (waited == child && WIFEXITED(status))
        return WEXITSTATUS(status);
    // The status is lost (SIGCHLD ignored reaps the child at once): the target
    // tells whether it is now the anonymous file.
    struct stat written {}, now {};
    if (::fstat(fd, &written) == 0 && ::stat(target.c_str(), &now) == 0 && written.st_dev == now.st_dev
        && written.st_ino == now.st_ino)
        return 0;
    return EIO;
}

} // namespace

int ReadInChunks(int fd, const std::function<bool(std::string_view)>& sink, std::size_t chunkSize)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return errno;
    if (S_ISDIR(info.st_mode))
        return EISDIR;
    std::vector<char> buffer(chunkSize);
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (got == 0 || !sink(std::string_view(buffer.data(), static_cast<std::size_t>(got))))
            return 0;
    }
}

int OpenForReading(const std::string& path, Accepted accepted)
{
    // A FIFO opened for reading waits for a writer unless O_NONBLOCK: the
    // type is looked at on the opened descriptor, so nothing can swap it in between.
    const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | (accepted == Accepted::RegularOnly ? O_NONBLOCK : 0);
    int fd;
    do
        fd = ::open(path.c_str(), flags);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return -errno;
    if (accepted == Accepted::AnyFile)
        return fd;
    Descriptor file(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return -errno;
    if (S_ISDIR(info.st_mode))
        return -EISDIR;
    if (!S_ISREG(info.st_mode))
        return -kNotRegularFile;
    // Reads of a regular file never wait; the flag goes anyway, for clarity.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    const int kept = fd;
    file.release();
    return kept;
}

int ReadFileInChunks(const std::string& path, const std::function<bool(std::string_view)>& sink,
                     std::size_t chunkSize, Accepted accepted)
{
    const int fd = OpenForReading(path, accepted);
    if (fd < 0)
        return -fd;
    Descriptor file(fd);
    return ReadInChunks(file.get(), sink, chunkSize);
}

int WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

int WriteAtomically(const std::string& path, std::string_view bytes)
{
    return WriteAtomically(path, bytes, OpenAnonymousFile);
}

int WriteAtomically(const std::string& path, const ContentWriter& write)
{
    return WriteAtomically(path, write, OpenAnonymousFile);
}

int WriteAtomically(const std::string& path, std::string_view bytes, AnonymousFileOpener open)
{
    return WriteAtomically(path, [bytes](int fd) { return WriteAll(fd, bytes); }, open);
}

int OpenAnonymousFile(const std::string& folder)
{
    int fd;
    do
        fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    while (fd < 0 && errno == EINTR);
    return fd >= 0 ? fd : -errno;
}

bool AnonymousFilesUnsupported(int error)
{
    // EISDIR: a kernel older than O_TMPFILE sees only O_DIRECTORY and a write.
    return error == EOPNOTSUPP || error == EISDIR;
}

int WriteAtomically(const std::string& path, const ContentWriter& write, AnonymousFileOpener open)
{
    const std::string folder = FolderOf(path);
    const mode_t mode = TargetMode(path);
    const int fd = open(folder);
    if (fd < 0) {
        if (AnonymousFilesUnsupported(-fd))
            return WriteThroughNamedFile(folder, path, mode, write);
        return -fd;
    }
    Descriptor file(fd);
    if (const int error = FillAndSync(file.get(), mode, write))
        return error; // closing the descriptor frees the anonymous file
    const LinkSource source = LinkSourceFor(file.get());
    int error = source.link(path.c_str());
    if (error == EEXIST)
        error = ReplaceSurvivingAKill(source, folder, path, file.get());
    else if (error != 0 && source.linkingRefused(error))
        return WriteThroughNamedFile(folder, path, mode, write);
    if (error != 0)
        return error;
    SyncFolder(folder);
    return 0;
}

int FollowLinks(const std::string& path, std::string& resolved)
{
    resolved = path;
    // As many links as the kernel follows in one path.
    for (int links = 0; links < 40; ++links) {
        struct stat info {};
        if (::lstat(resolved.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return 0;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(resolved.c_str(), target.data(), target.size());
        if (length < 0)
            return errno;
        target.resize(static_cast<std::size_t>(length));
        // A relative link is read from the link's own folder.
        resolved = target.starts_with('/') || resolved.find('/') == std::string::npos
            ? target
            : FolderOf(resolved) + target;
    }
    return ELOOP;
}

int WriteUnderFreeName(const std::string& folder, std::string_view bytes,
                       const std::function<std::string()>& nextName, std::string& taken)
{
    const std::string folderPath = folder.empty() || folder.ends_with('/') ? folder : folder + '/';
    const mode_t mode = NewFileMode();
    const ContentWriter write = [bytes](int fd) { return WriteAll(fd, bytes); };
    // Links the finished file under the first free name; EEXIST means taken.
    const auto linkUnderFreeName = [&](const std::function<int(const char*)>& link) {
        for (;;) {
            taken = nextName();
            const int error = link(taken.c_str());
            if (error != EEXIST)
                return error;
        }
    };
    const int fd = OpenAnonymousFile(folderPath);
    if (fd >= 0) {
        Descriptor file(fd);
        if (const int error = FillAndSync(file.get(), mode, write))
            return error;
        const LinkSource source = LinkSourceFor(file.get());
        const int error = linkUnderFreeName([&](const char* name) { return source.link(name); });
        if (error == 0) {
            SyncFolder(folderPath);
            return 0;
        }
        if (!source.linkingRefused(error))
            return error;
    } else if (!AnonymousFilesUnsupported(-fd)) {
        return -fd;
    }
    // The fallback: a named temporary file, given its name by a hard link.
    std::string temporary = TemporaryNameIn(folderPath);
    const int named = ::mkstemp(temporary.data());
    if (named < 0)
        return errno;
    Descriptor file(named);
    int error = FillAndSync(file.get(), mode, write);
    if (error == 0)
        error = file.close();
    if (error == 0)
        error = linkUnderFreeName(
            [&](const char* name) { return ::link(temporary.c_str(), name) == 0 ? 0 : errno; });
    ::unlink(temporary.c_str());
    if (error == 0)
        SyncFolder(folderPath);
    return error;
}

namespace {

// Writes in place to a FIFO, device or socket.
int WriteInPlace(const std::string& path, const ContentWriter& write, FifoWithoutReader fifo)
{
    const int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY | (fifo == FifoWithoutReader::Refuse ? O_NONBLOCK : 0);
    int fd;
    do
        fd = ::open(path.c_str(), flags);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno;
    Descriptor file(fd);
    // Only the open was not to wait; the bytes go in whole.
    if (fifo == FifoWithoutReader::Refuse)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (const int error = write(file.get()))
        return error;
    return file.close();
}

} // namespace

int WriteOutputFile(const std::string& path, std::string_view bytes, FifoWithoutReader fifo)
{
    return WriteOutputFile(path, [bytes](int fd) { return WriteAll(fd, bytes); }, fifo);
}

int WriteOutputFile(const std::string& path, const ContentWriter& write, FifoWithoutReader fifo)
{
    std::string target;
    if (const int error = FollowLinks(path, target))
        return error;
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return WriteAtomically(target, write);
        return errno;
    }
    if (S_ISDIR(info.st_mode))
        return EISDIR;
    if (!S_ISREG(info.st_mode))
        return WriteInPlace(target, write, fifo);
    if ((info.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)
        return kReadOnlyFile;
    return WriteAtomically(target, write);
}

namespace {

const i18n::CorePattern kSystemError{"files", QT_TRANSLATE_NOOP("files", "Errore di sistema: %1."), {1}};

} // namespace

std::string ReasonForError(int error)
{
    switch (error) {
    case ENOENT:
        return QT_TRANSLATE_NOOP("files", "Il file o la cartella non esiste.");
    case EACCES:
    case EPERM:
        return QT_TRANSLATE_NOOP("files", "Permesso negato.");
    case EISDIR:
        return QT_TRANSLATE_NOOP("files", "Il percorso indica una cartella, non un file.");
    case ENOTDIR:
        return QT_TRANSLATE_NOOP("files", "Una parte del percorso non è una cartella.");
    case ENOSPC:
        return QT_TRANSLATE_NOOP("files", "Spazio su disco esaurito.");
    case EDQUOT:
        return QT_TRANSLATE_NOOP("files", "Quota disco superata.");
    case EFBIG:
        return QT_TRANSLATE_NOOP("files", "Il file supera la dimensione massima consentita.");
    case EROFS:
        return QT_TRANSLATE_NOOP("files", "Il file system è di sola lettura.");
    case ENAMETOOLONG:
        return QT_TRANSLATE_NOOP("files", "Il nome del file è troppo lungo.");
    case ELOOP:
        return QT_TRANSLATE_NOOP("files", "Troppi collegamenti simbolici nel percorso.");
    case EIO:
        return QT_TRANSLATE_NOOP("files", "Errore di lettura o scrittura sul dispositivo.");
    case EMFILE:
    case ENFILE:
        return QT_TRANSLATE_NOOP("files", "Troppi file aperti.");
    case EBUSY:
        return QT_TRANSLATE_NOOP("files", "La risorsa è occupata.");
    case EPIPE:
        return QT_TRANSLATE_NOOP("files", "Il lettore ha chiuso il canale.");
    case ENXIO:
        return QT_TRANSLATE_NOOP("files", "Nessun processo legge dal canale o dal dispositivo.");
    case kReadOnlyFile:
        return QT_TRANSLATE_NOOP("files", "Il file esistente è di sola lettura.");
    case kNotRegularFile:
        return QT_TRANSLATE_NOOP("files", "Il percorso non indica un file normale.");
    default:
        return kSystemError({std::strerror(error)});
    }
}

} // namespace sfumatrix::files
