#include "safe_file_name.h"

#include "files.h"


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

NameTaker::NameTaker(std::filesystem::path folder, std::string_view extension)
    : folder_(std::move(folder)), extension_(extension)
{
}

NameTaker::Written NameTaker::write(const std::string& stem, std::string_view bytes)
{
    std::size_t& copy = nextCopy_.try_emplace(stem, 1).first->second;
    std::string taken;
    const int error = files::WriteUnderFreeName(folder_.string(), bytes, [&] {
        std::string fileName = stem;
        if (copy > 1)
            fileName.append(" (").append(std::to_string(copy)).append(")");
        fileName.append(".").append(extension_);
        ++copy;
        return (folder_ / fileName).string();
    }, taken);
    if (error != 0)
        return {{}, error};
    return {taken, 0};
}

} // namespace sfumatrix::cli
