#pragma once

#include <QString>

#include <string_view>

namespace sfumatrix {

// help.txt as the window shows it: UTF-8, or Windows-1252 for older files that
// are not valid UTF-8; every line followed by CR LF, the last one included.
QString HelpTextFromBytes(std::string_view bytes);

inline constexpr const char* kHelpFileName = "help.txt";
// Beside it, read instead when the program speaks English and it is there.
inline constexpr const char* kEnglishHelpFileName = "help-en.txt";

} // namespace sfumatrix
