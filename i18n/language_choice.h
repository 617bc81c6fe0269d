#pragma once

// Which language the program speaks: Italian, its own voice, unless the user
// asks for English, through the environment or through the setting.

#include <optional>
#include <string>
#include <string_view>

namespace sfumatrix::i18n {

enum class Language { Italian, English };

// The choice remembered in the settings ("Lingua" menu) or given with --lang.
enum class LanguageSetting { Automatic, Italian, English };

// The variables that name the user's language, as the C library reads them.
struct LocaleEnvironment {
    std::string language;   // LANGUAGE: a list of languages in order of preference
    std::string lcAll;      // LC_ALL
    std::string lcMessages; // LC_MESSAGES
    std::string lang;       // LANG

    static LocaleEnvironment FromProcess();
};

// LANGUAGE first: the first of its languages that the program speaks. Then the
// first set of LC_ALL, LC_MESSAGES and LANG: English when it names English.
// Italian in every other case, C and POSIX included.
Language LanguageFromEnvironment(const LocaleEnvironment& environment);

Language ChooseLanguage(LanguageSetting setting, const LocaleEnvironment& environment);

// "auto", "it", "en": the names used in the settings and by --lang.
std::optional<LanguageSetting> LanguageSettingFromName(std::string_view name);
std::string_view LanguageSettingName(LanguageSetting setting);

// "it" or "en": the suffix of the translation files.
std::string_view LanguageCode(Language language);

} // namespace sfumatrix::i18n
