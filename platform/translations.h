#pragma once

// Which language the windows speak: the catalogues installed at start-up, and the one in use.

#include "language_choice.h"

class QCoreApplication;
class QString;

namespace sfumatrix {

// Loads Qt's own Italian texts (Sì, No, Annulla, the colour and file
// dialogs) whatever the system's language. False when they are not installed.
bool InstallItalianTranslations(QCoreApplication& app);

// Makes the windows speak `language`; called before any window is built.
// Italian, their source text, with Qt's own Italian texts; English from
// sfumatrix_en.qm in the translations folder found from `programFolder`,
// Qt's own texts being English already. False when a translation is missing
// (the windows then keep what they can: Italian for the program's texts).
bool InstallLanguage(QCoreApplication& app, i18n::Language language, const QString& programFolder);

// The language the last InstallLanguage installed (Italian before any).
i18n::Language SpokenLanguage();

} // namespace sfumatrix
