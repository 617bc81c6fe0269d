#pragma once

#include <cstddef>
#include <string>
#include <variant>

namespace sfumatrix::library {

// The file's first `most` bytes (all of it when shorter), or, when it cannot
// be read, the Italian reason. `whole` is set when nothing was left out.
// With `onlyWhole`, a file that says it is larger is not read at all. Only a
// regular file is read: a FIFO, device or socket is refused at once.
struct FileBytes {
    std::string bytes;
    bool whole = true;
    std::string failure; // empty when read
};

FileBytes ReadFileHead(const std::string& path, std::size_t most, bool onlyWhole = false);

} // namespace sfumatrix::library
