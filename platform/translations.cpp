/*
 * Installs the Qt translators for the chosen language and remembers that language for
 * SpokenLanguage. Italian adds Qt's qtbase_it catalogue from Qt's own translations path. English
 * sets a UK locale, loads sfumatrix_en from the folder found under the program folder, then hands
 * that folder to the core's message translation. Each translator is a child of app, so it lives as
 * long as the application.
 */
#include "translations.h"

#include "core_message_translation.h"
#include "translations_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace sfumatrix {
namespace {

i18n::Language spokenLanguage = i18n::Language::Italian;

bool InstallEnglish(QCoreApplication& app, const QString& programFolder)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const std::string folder = i18n::TranslationsFolder(QFile::encodeName(programFolder).toStdString());
    if (folder.empty())
        return false;
    auto* translator = new QTranslator(&app);
    if (!translator->load(QString::fromStdString(i18n::TranslationFileName("sfumatrix", "en")),
                          QFile::decodeName(folder.c_str()))) {
        // A catalogue that failed to load is deleted at once rather than left as an unused child
        // of app.
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    // The messages of the Qt-free core the windows show (refusals, file errors).
    return i18n::InstallTranslation(i18n::Language::English, QFile::decodeName(folder.c_str()),
                                    QString::fromUtf8(i18n::kCoreTranslationName));
}

} // namespace

bool InstallItalianTranslations(QCoreApplication& app)
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

bool InstallLanguage(QCoreApplication& app, i18n::Language language, const QString& programFolder)
{
    // Stored before installing, so SpokenLanguage reports the request even when the install
    // returns false.
    spokenLanguage = language;
    if (language == i18n::Language::English)
        return InstallEnglish(app, programFolder);
    return InstallItalianTranslations(app);
}

i18n::Language SpokenLanguage() { return spokenLanguage; }

} // namespace sfumatrix
