#include "file_bytes.h"

#include "core_text.h"
#include "files.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sfumatrix::library {

namespace {

const i18n::CorePattern kUnreadable{"library", QT_TRANSLATE_NOOP("library", "Il file non si può leggere: %1")};

FileBytes Failure(int error) { return FileBytes{{}, false, kUnreadable({files::ReasonForError(error)})}; }

} // namespace

FileBytes ReadFileHead(const std::string& path, std::size_t most, bool onlyWhole)
{
    // A FIFO or a device is refused before any read could wait on it.
    const int fd = files::OpenForReading(path, files::Accepted::RegularOnly);
    if (fd < 0)
        return Failure(-fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        return Failure(error);
    }
    FileBytes result;
    if (onlyWhole && status.st_size > 0 && static_cast<std::uintmax_t>(status.st_size) > most) {
        ::close(fd);
        result.whole = false;
        return result;
    }
    // One allocation of the size the file says it has; a file that grows
    // meanwhile is read up to `most`.
    const std::size_t told = status.st_size > 0 ? static_cast<std::size_t>(status.st_size) : 0;
    result.bytes.resize(std::min(told, most) + 1);
    std::size_t got = 0;
    for (;;) {
        if (got == result.bytes.size()) {
            if (got > most)
                break;
            result.bytes.resize(std::min(result.bytes.size() * 2, most + 1));
        }
        const ssize_t n = ::read(fd, result.bytes.data() + got, result.bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return Failure(error);
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    result.whole = got <= most;
    result.bytes.resize(std::min(got, most));
    return result;
}

} // namespace sfumatrix::library
