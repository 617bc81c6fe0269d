#pragma once

// The plain C door between sfumatrix-map and its English module
// (sfumatrix-map-english.so, beside the tool). The tool itself has no Qt: it
// loads the module, and Qt with it, only when English is chosen, so that a
// run in Italian pays nothing for translations.

#include "core_text.h"

#include <cstddef>

extern "C" {

// Loads the tool's and the core's catalogues for `languageCode` ("en") from
// `translationsFolder`, and takes the program's core patterns (the module's
// own registry is empty). False when neither catalogue could be loaded; a
// text without a translation stays in Italian either way.
using SfumatrixEnglishInstall = bool (*)(const char* languageCode, const char* translationsFolder,
                                         const sfumatrix::i18n::PatternEntry* patterns, std::size_t patternCount);

// A tool text (context, source) or a finished core message in the installed
// language. The result lives until the calling thread's next call.
using SfumatrixEnglishTranslate = const char* (*)(const char* context, const char* source, std::size_t* length);
using SfumatrixEnglishTranslateCore = const char* (*)(const char* message, std::size_t messageLength,
                                                      std::size_t* length);

} // extern "C"

namespace sfumatrix::cli {

inline constexpr const char* kEnglishModuleFile = "sfumatrix-map-english.so";
inline constexpr const char* kEnglishInstallSymbol = "sfumatrix_english_install";
inline constexpr const char* kEnglishTranslateSymbol = "sfumatrix_english_translate";
inline constexpr const char* kEnglishTranslateCoreSymbol = "sfumatrix_english_translate_core";

} // namespace sfumatrix::cli
