#pragma once

// The Qt side of the core's texts (i18n/core_text.h): a finished Italian
// message of palette/, formats/, library/, design/ or animation/ turned into
// the language of the translators installed in the application, where it is
// shown.

#include "language_choice.h"

#include <QString>

#include <string>
#include <string_view>

namespace sfumatrix::i18n {

// The message as a whole sentence of the core, or filled from one of the
// core's patterns ("La riga %1 ..."), its values translated in turn (a reason
// inside a reason). A message the core does not know, or one without a
// translation, comes back unchanged: Italian stays byte for byte.
QString TranslatedCoreMessage(std::string_view message);
std::string TranslatedCoreText(std::string_view message);

// Text from a file (a gradient's name, a file's name found in a folder) as a
// window shows it: escaped as ShownText escapes it (shown_text.h). For
// display only: what is kept or written stays as the file gave it.
QString ShownFileText(std::string_view bytes);

// Loads "<baseName>_<code>.qm" from `folder` and installs it in the running
// QCoreApplication; Italian needs none (the source texts are Italian).
// False when English was asked for and the file could not be loaded.
bool InstallTranslation(Language language, const QString& folder, const QString& baseName);

// The translation of the core's texts: "sfumatrix-core".
inline constexpr const char* kCoreTranslationName = "sfumatrix-core";

} // namespace sfumatrix::i18n
