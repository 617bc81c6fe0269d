#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sfumatrix::formats {

// Why a file cannot be imported. The reason is an Italian sentence that
// names the line where one applies (a binary file: "al byte N"); lineNumber
// repeats it (0: the whole file, or a binary file).
struct ImportFailure {
    std::int64_t lineNumber = 0;
    std::string reason;
    // The file refused, as its reader was told it (ReadAnyFormat); empty when
    // the bytes came without a name.
    std::string fileName = {};
};

// The message a window shows for a refused import: the file's name on the
// first line, the reason on the second.
std::string ImportRefusalMessage(std::string_view fileName, const ImportFailure& failure);

} // namespace sfumatrix::formats
