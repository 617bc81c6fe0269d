#pragma once

// The batch tool's own texts. Each is written in Italian inside
// QT_TRANSLATE_NOOP("sfumatrix-map", "..."), so that lupdate collects it, and
// shown through Tr in the language chosen at start-up; a text with values is
// a whole sentence with %1, %2... The tool has no Qt: the marker is the
// core's (core_text.h), and a translation comes from the English module
// (english_loader.h) when one is loaded.

#include "core_text.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace sfumatrix::cli {

inline constexpr const char* kToolContext = "sfumatrix-map";

std::string Tr(const char* source);
std::string Tr(const char* source, std::initializer_list<std::string_view> args);

// A message of the Qt-free core (a refusal's reason, a warning) in the chosen language.
std::string CoreText(std::string_view message);

} // namespace sfumatrix::cli
