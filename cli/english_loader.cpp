/*
 * Opens the English module with dlopen, checks that all three of its entry points are present, and
 * has it install the catalogues and the program's core patterns; only after all this succeeds are
 * the two translate functions stored in the file-wide Module. TranslatedText and TranslatedCore
 * call through that Module and give nullopt while it is empty, so every text stays as written when
 * loading fails or was never tried. LoadTranslations is meant to run once, before the first text
 * is shown.
 */
#include "english_loader.h"

#include "english_interface.h"

#include "core_text.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace sfumatrix::cli {
namespace {

// Null pointers mean no module is in use; LoadTranslations sets both together, so they are either
// both null or both set.
struct Module {
    SfumatrixEnglishTranslate translate = nullptr;
    SfumatrixEnglishTranslateCore translateCore = nullptr;
};

// Set once, at start-up, before any text is shown.
Module loaded;

template <typename Function>
Function Symbol(void* handle, const char* name)
{
    return reinterpret_cast<Function>(dlsym(handle, name));
}

} // namespace

std::string ProgramFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // When /proc/self/exe cannot be read, the folder is empty, and LoadTranslations refuses an
    // empty folder.
    return error ? std::string() : program.parent_path().string();
}

bool LoadTranslations(const std::string& programFolder, const std::string& translationsFolder,
                      std::string_view languageCode)
{
    if (programFolder.empty() || translationsFolder.empty())
        return false;
    const std::string path = (std::filesystem::path(programFolder) / kEnglishModuleFile).string();
    // The module stays loaded until the process ends: its texts are in use.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        return false;
    const auto install = Symbol<SfumatrixEnglishInstall>(handle, kEnglishInstallSymbol);
    const auto translate = Symbol<SfumatrixEnglishTranslate>(handle, kEnglishTranslateSymbol);
    const auto translateCore = Symbol<SfumatrixEnglishTranslateCore>(handle, kEnglishTranslateCoreSymbol);
    if (install == nullptr || translate == nullptr || translateCore == nullptr) {
        dlclose(handle); // not our module: nothing of it has run
        return false;
    }
    const std::vector<i18n::PatternEntry>& patterns = i18n::RegisteredPatterns();
    const std::string code(languageCode);
    // When install fails, the handle stays open but `loaded` is left untouched, so no translation
    // is ever used from it.
    if (!install(code.c_str(), translationsFolder.c_str(), patterns.data(), patterns.size()))
        return false;
    loaded = {translate, translateCore};
    return true;
}

std::optional<std::string> TranslatedText(const char* context, const char* source)
{
    if (loaded.translate == nullptr)
        return std::nullopt;
    std::size_t length = 0;
    // The text points into the module's per-thread buffer, which its next call overwrites, so it
    // is copied into a std::string at once.
    const char* text = loaded.translate(context, source, &length);
    return std::string(text, length);
}

std::optional<std::string> TranslatedCore(std::string_view message)
{
    if (loaded.translateCore == nullptr)
        return std::nullopt;
    std::size_t length = 0;
    const char* text = loaded.translateCore(message.data(), message.size(), &length);
    return std::string(text, length);
}

} // namespace sfumatrix::cli
