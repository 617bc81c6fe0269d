#pragma once

// Naming the files that convert writes into a folder, one per gradient, so that no entry is written over.

#include <cstddef>
#include <filesystem>
#include <unordered_map>
#include <string>
#include <string_view>

namespace sfumatrix::cli {

// The file name (without extension) a gradient's name becomes: '/', '\' and
// control characters turn into '_', leading dots and blanks and trailing
// blanks fall, and the name is cut to at most kMaxStemBytes bytes without
// splitting a UTF-8 character. A name left empty becomes "gradiente N",
// `number` being the gradient's place in its file from 1.
inline constexpr std::size_t kMaxStemBytes = 200;
std::string SafeFileStem(std::string_view name, std::size_t number);

// Writes new files in a folder: folder/stem.extension, else with " (2)",
// " (3)"... before the extension. A name that is already an entry of the
// folder (a dangling link included), or that another process takes at the
// same moment, is never written over: each name is taken only by a link that
// fails when it exists (files::WriteUnderFreeName). The next number to try
// is kept for each stem, so that many files of one stem cost one try each,
// not one per file before them.
class NameTaker {
public:
    NameTaker(std::filesystem::path folder, std::string_view extension);

    struct Written {
        std::filesystem::path path; // the file written
        int error = 0;              // else the errno that stopped the writing
    };
    Written write(const std::string& stem, std::string_view bytes);

private:
    std::filesystem::path folder_;
    std::string extension_;
    std::unordered_map<std::string, std::size_t> nextCopy_;
};

} // namespace sfumatrix::cli
