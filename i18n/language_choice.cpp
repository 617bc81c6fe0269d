#include "language_choice.h"

#include <cstdlib>

namespace sfumatrix::i18n {
namespace {

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// "en_GB.UTF-8@euro" names "en"; "C", "POSIX" and "C.UTF-8" name no language
// the program speaks.
std::optional<Language> SpokenLanguage(std::string_view localeName)
{
    const auto end = localeName.find_first_of("_-.@");
    const std::string_view code = localeName.substr(0, end);
    if (code.size() != 2)
        return std::nullopt;
    const std::string lower{Lower(code[0]), Lower(code[1])};
    if (lower == "en")
        return Language::English;
    if (lower == "it")
        return Language::Italian;
    return std::nullopt;
}

} // namespace

LocaleEnvironment LocaleEnvironment::FromProcess()
{
    return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

Language LanguageFromEnvironment(const LocaleEnvironment& environment)
{
    std::string_view list = environment.language;
    while (!list.empty()) {
        const auto colon = list.find(':');
        if (const auto spoken = SpokenLanguage(list.substr(0, colon)))
            return *spoken;
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    for (const std::string* locale : {&environment.lcAll, &environment.lcMessages, &environment.lang}) {
        if (!locale->empty())
            return SpokenLanguage(*locale) == Language::English ? Language::English : Language::Italian;
    }
    return Language::Italian;
}

Language ChooseLanguage(LanguageSetting setting, const LocaleEnvironment& environment)
{
    switch (setting) {
    case LanguageSetting::Italian:
        return Language::Italian;
    case LanguageSetting::English:
        return Language::English;
    case LanguageSetting::Automatic:
        break;
    }
    return LanguageFromEnvironment(environment);
}

std::optional<LanguageSetting> LanguageSettingFromName(std::string_view name)
{
    if (name == "auto")
        return LanguageSetting::Automatic;
    if (name == "it")
        return LanguageSetting::Italian;
    if (name == "en")
        return LanguageSetting::English;
    return std::nullopt;
}

std::string_view LanguageSettingName(LanguageSetting setting)
{
    switch (setting) {
    case LanguageSetting::Italian:
        return "it";
    case LanguageSetting::English:
        return "en";
    case LanguageSetting::Automatic:
        break;
    }
    return "auto";
}

std::string_view LanguageCode(Language language)
{
    return language == Language::English ? "en" : "it";
}

} // namespace sfumatrix::i18n
