// Where the installed maps are looked for, from the program's own folder (installed_maps.h).

#include "installed_maps.h"

#include <filesystem>

namespace sfumatrix::library {

std::vector<std::string> InstalledMapsCandidates(const std::string& programFolder)
{
    namespace fs = std::filesystem;
    const fs::path program(programFolder);
    std::vector<std::string> candidates;
    for (const char* up : {"", "..", "../.."})
        candidates.push_back((program / up / kInstalledMapsSubfolder).lexically_normal().string());
    candidates.push_back(std::string("/usr/") + kInstalledMapsSubfolder);
    return candidates;
}

std::string InstalledMapsFolder(const std::string& programFolder,
                                const std::function<bool(const std::string&)>& isFolder)
{
    for (const std::string& candidate : InstalledMapsCandidates(programFolder)) {
        if (isFolder ? isFolder(candidate) : std::filesystem::is_directory(candidate))
            return candidate;
    }
    return {};
}

} // namespace sfumatrix::library
