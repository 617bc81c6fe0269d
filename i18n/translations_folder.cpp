#include "translations_folder.h"

#include <filesystem>

namespace sfumatrix::i18n {

std::vector<std::string> TranslationsCandidates(const std::string& programFolder)
{
    namespace fs = std::filesystem;
    const fs::path program(programFolder);
    std::vector<std::string> candidates;
    for (const char* up : {"", "..", "../.."})
        candidates.push_back((program / up / kTranslationsSubfolder).lexically_normal().string());
    candidates.push_back(std::string("/usr/") + kTranslationsSubfolder);
    return candidates;
}

std::string TranslationsFolder(const std::string& programFolder,
                               const std::function<bool(const std::string&)>& isFolder)
{
    for (const std::string& candidate : TranslationsCandidates(programFolder)) {
        std::error_code ignored;
        if (isFolder ? isFolder(candidate) : std::filesystem::is_directory(candidate, ignored))
            return candidate;
    }
    return {};
}

std::string TranslationFileName(const std::string& catalogue, const std::string& languageCode)
{
    return catalogue + "_" + languageCode + ".qm";
}

} // namespace sfumatrix::i18n
