#pragma once

class QCoreApplication;

namespace sfumatrix {

// Loads Qt's own Italian texts (Sì, No, Annulla, the colour and file
// dialogs) whatever the system's language. False when they are not installed.
bool InstallItalianTranslations(QCoreApplication& app);

} // namespace sfumatrix
