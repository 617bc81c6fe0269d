#pragma once

#include <string>

namespace sfumatrix::cli {

// The bytes of a PNG encoded by libpng; nothing, with libpng's reason, when it
// fails.
struct PngBytes {
    std::string bytes;
    std::string failure;
};

} // namespace sfumatrix::cli
