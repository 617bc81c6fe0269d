#pragma once

// Where the compiled translations (.qm) sit, found from the running program's
// folder as the installed maps are (library/installed_maps.h). No Qt, so the
// batch tool finds them too.

#include <functional>
#include <string>
#include <vector>

namespace sfumatrix::i18n {

// Below an install prefix, and below the build folder.
inline constexpr const char* kTranslationsSubfolder = "share/sfumatrix/translations";

// First to last: PROGRAM/share/sfumatrix/translations (a self-contained
// install), PROGRAM/../share/... (the build folder: programs in build/app and
// build/cli), PROGRAM/../../share/... (the system layout: programs in
// /usr/lib/sfumatrix), and /usr/share/sfumatrix/translations. Lexically
// normalised; no file is looked at.
std::vector<std::string> TranslationsCandidates(const std::string& programFolder);

// The first candidate that `isFolder` accepts (by default: that is a
// folder); "" when none is.
std::string TranslationsFolder(const std::string& programFolder,
                               const std::function<bool(const std::string&)>& isFolder = {});

// "sfumatrix_en.qm", "sfumatrix-map_en.qm": a catalogue's file for a language code.
std::string TranslationFileName(const std::string& catalogue, const std::string& languageCode);

} // namespace sfumatrix::i18n
