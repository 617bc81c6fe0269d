// sfumatrix-map-english.so: the batch tool's translations, through Qt Core.
// Loaded by the tool (english_loader.cpp) only when English is chosen.

#include "english_interface.h"

#include "core_message_translation.h"
#include "core_text.h"
#include "language_choice.h"

#include <QCoreApplication>
#include <QString>

#include <string>
#include <type_traits>

namespace {

using namespace sfumatrix::i18n;

// QCoreApplication::translate needs an application to hold the translators.
// It lives until the process ends; Qt sets the C library's locale from the
// environment when it starts, and the tool sets "C" back.
QCoreApplication& Application()
{
    static int argc = 1;
    static char name[] = "sfumatrix-map";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return application;
}

const char* Hand(const QString& text, std::size_t* length)
{
    thread_local std::string buffer;
    buffer = text.toStdString();
    *length = buffer.size();
    return buffer.c_str();
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) bool sfumatrix_english_install(const char* languageCode,
                                                                      const char* translationsFolder,
                                                                      const PatternEntry* patterns,
                                                                      std::size_t patternCount)
{
    const auto setting = LanguageSettingFromName(languageCode);
    if (setting != LanguageSetting::English)
        return false;
    Application();
    for (std::size_t i = 0; i < patternCount; ++i)
        RegisterPattern(patterns[i]);
    const QString folder = QString::fromUtf8(translationsFolder);
    const bool tool = InstallTranslation(Language::English, folder, QStringLiteral("sfumatrix-map"));
    const bool core = InstallTranslation(Language::English, folder, QString::fromUtf8(kCoreTranslationName));
    return tool || core;
}

__attribute__((visibility("default"))) const char* sfumatrix_english_translate(const char* context,
                                                                               const char* source,
                                                                               std::size_t* length)
{
    return Hand(QCoreApplication::translate(context, source), length);
}

__attribute__((visibility("default"))) const char* sfumatrix_english_translate_core(const char* message,
                                                                                    std::size_t messageLength,
                                                                                    std::size_t* length)
{
    return Hand(TranslatedCoreMessage(std::string_view(message, messageLength)), length);
}

} // extern "C"

// The interface's types and the functions must agree.
static_assert(std::is_same_v<decltype(&sfumatrix_english_install), SfumatrixEnglishInstall>);
static_assert(std::is_same_v<decltype(&sfumatrix_english_translate), SfumatrixEnglishTranslate>);
static_assert(std::is_same_v<decltype(&sfumatrix_english_translate_core), SfumatrixEnglishTranslateCore>);
