#include "files.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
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
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

// The permissions of the file being replaced, or the usual ones for a new file.
mode_t TargetMode(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        return info.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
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

int ReadFileInChunks(const std::string& path, const std::function<bool(std::string_view)>& sink,
                     std::size_t chunkSize)
{
    int fd;
    do
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno;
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
    const std::string folder = FolderOf(path);
    // A short name of its own, so that a target whose name is as long as a
    // name can be still gets a temporary beside it.
    std::string temporary = folder + ".sfumatrix-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return errno;
    Descriptor file(fd);
    auto abandon = [&](int error) {
        ::unlink(temporary.c_str());
        return error;
    };
    if (::fchmod(file.get(), TargetMode(path)) != 0)
        return abandon(errno);
    if (const int error = WriteAll(file.get(), bytes))
        return abandon(error);
    if (::fsync(file.get()) != 0)
        return abandon(errno);
    if (const int error = file.close())
        return abandon(error);
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return abandon(errno);
    // Make the rename itself durable; the file is complete whatever happens here.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return 0;
}

std::string ReasonForError(int error)
{
    switch (error) {
    case ENOENT: return "Il file o la cartella non esiste.";
    case EACCES:
    case EPERM: return "Permesso negato.";
    case EISDIR: return "Il percorso indica una cartella, non un file.";
    case ENOTDIR: return "Una parte del percorso non è una cartella.";
    case ENOSPC: return "Spazio su disco esaurito.";
    case EDQUOT: return "Quota disco superata.";
    case EFBIG: return "Il file supera la dimensione massima consentita.";
    case EROFS: return "Il file system è di sola lettura.";
    case ENAMETOOLONG: return "Il nome del file è troppo lungo.";
    case ELOOP: return "Troppi collegamenti simbolici nel percorso.";
    case EIO: return "Errore di lettura o scrittura sul dispositivo.";
    case EMFILE:
    case ENFILE: return "Troppi file aperti.";
    case EBUSY: return "La risorsa è occupata.";
    case EPIPE: return "Il lettore ha chiuso il canale.";
    default: return "Errore di sistema: " + std::string(std::strerror(error)) + ".";
    }
}

} // namespace sfumatrix::files
