#include "safe_file_name.h"

namespace sfumatrix::cli {

namespace {

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }
bool IsUtf8Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

} // namespace

std::string SafeFileStem(std::string_view name, std::size_t number)
{
    std::string stem;
    for (char c : name)
        stem += (c == '/' || c == '\\' || IsControl(static_cast<unsigned char>(c))) ? '_' : c;
    const std::size_t first = stem.find_first_not_of(". ");
    stem.erase(0, first == std::string::npos ? stem.size() : first);
    if (stem.size() > kMaxStemBytes) {
        std::size_t cut = kMaxStemBytes;
        while (cut > 0 && IsUtf8Continuation(static_cast<unsigned char>(stem[cut])))
            --cut;
        stem.resize(cut);
    }
    while (!stem.empty() && stem.back() == ' ')
        stem.pop_back();
    if (stem.empty())
        stem = "gradiente " + std::to_string(number);
    return stem;
}

std::filesystem::path UnusedPath(const std::filesystem::path& folder, const std::string& stem,
                                 std::string_view extension, std::set<std::string>& taken)
{
    for (std::size_t copy = 1;; ++copy) {
        std::string fileName = stem;
        if (copy > 1)
            fileName.append(" (").append(std::to_string(copy)).append(")");
        fileName.append(".").append(extension);
        const std::filesystem::path path = folder / fileName;
        std::error_code error;
        if (taken.count(fileName) == 0 && !std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
            taken.insert(fileName);
            return path;
        }
    }
}

} // namespace sfumatrix::cli
