#pragma once

// The English module (english_interface.h), opened from the tool's own
// folder when English is chosen. Without it, or without its catalogues, every
// text stays in Italian.

#include <optional>
#include <string>
#include <string_view>

namespace sfumatrix::cli {

// The folder of the running program (/proc/self/exe, links resolved): where
// the module sits, and where the translations are looked for from.
std::string ProgramFolder();

// Opens the module in `programFolder` and installs the language's catalogues
// from `translationsFolder`. False, and nothing changed, when either fails.
bool LoadTranslations(const std::string& programFolder, const std::string& translationsFolder,
                      std::string_view languageCode);

// The translation through the loaded module; nothing when none is loaded.
std::optional<std::string> TranslatedText(const char* context, const char* source);
std::optional<std::string> TranslatedCore(std::string_view message);

} // namespace sfumatrix::cli
