#include "file_io.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sfumatrix::cli {

namespace {

std::string SystemReason(int error)
{
    switch (error) {
    case ENOENT: return "il file o la cartella non esiste";
    case EACCES:
    case EPERM: return "permesso negato";
    case EISDIR: return "è una cartella";
    case ENOTDIR: return "una parte del percorso non è una cartella";
    case ENOSPC: return "spazio esaurito sul disco";
    case EDQUOT: return "quota del disco superata";
    case EROFS: return "il file system è in sola lettura";
    case ENAMETOOLONG: return "nome troppo lungo";
    case ELOOP: return "troppi collegamenti simbolici";
    case EIO: return "errore di ingresso/uscita";
    case EMFILE:
    case ENFILE: return "troppi file aperti";
    case EBUSY: return "la risorsa è occupata";
    case EPIPE: return "il lettore ha chiuso il canale";
    default: return "errore di sistema " + std::to_string(error) + " (" + std::strerror(error) + ")";
    }
}

IoError Failure(std::string_view what, int error)
{
    return IoError{std::string(what) + ": " + SystemReason(error)};
}

// Closes a descriptor when it goes out of scope, unless released.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now and tells whether the close went well.
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

std::optional<IoError> ReadDescriptor(int fd, const std::function<bool(std::string_view)>& consume)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return Failure("impossibile leggere il file", errno);
    if (S_ISDIR(info.st_mode))
        return IoError{"è una cartella, non un file"};
    std::vector<char> buffer(kReadChunkSize);
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Failure("impossibile leggere il file", errno);
        }
        if (n == 0)
            return std::nullopt;
        if (!consume(std::string_view(buffer.data(), static_cast<std::size_t>(n))))
            return std::nullopt;
    }
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The permissions the new file gets: those of the file it replaces, or the
// usual ones for a new file.
mode_t TargetMode(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        return info.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Flushes the folder's entry list, so the rename itself survives a crash.
// Some file systems refuse this; the file's own bytes are already safe then.
void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::optional<IoError> ReadInChunks(const std::string& path,
                                    const std::function<bool(std::string_view)>& consume)
{
    if (path == "-")
        return ReadDescriptor(STDIN_FILENO, consume);
    int fd;
    do
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return Failure("impossibile aprire il file", errno);
    FileDescriptor file(fd);
    return ReadDescriptor(file.get(), consume);
}

std::optional<IoError> WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string folderPrefix = slash == std::string::npos ? "" : folder;
    std::string temporary = folderPrefix + "." + name + ".tmp-XXXXXX";

    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return Failure("impossibile creare il file temporaneo accanto al file", errno);
    FileDescriptor file(fd);
    auto abandon = [&](std::string_view what, int error) {
        ::unlink(temporary.c_str());
        return Failure(what, error);
    };
    if (::fchmod(file.get(), TargetMode(path)) != 0)
        return abandon("impossibile impostare i permessi del file", errno);
    if (!WriteAll(file.get(), bytes))
        return abandon("impossibile scrivere il file", errno);
    if (::fsync(file.get()) != 0)
        return abandon("impossibile scrivere il file sul disco", errno);
    if (!file.close())
        return abandon("impossibile scrivere il file", errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return abandon("impossibile sostituire il file", errno);
    SyncFolder(folder);
    return std::nullopt;
}

std::optional<IoError> WriteStandardOutput(std::string_view bytes)
{
    if (!WriteAll(STDOUT_FILENO, bytes))
        return Failure("impossibile scrivere sullo standard output", errno);
    return std::nullopt;
}

} // namespace sfumatrix::cli
