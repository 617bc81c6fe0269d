// Tests which language the setting and the locale's variables choose, and that setting names read back and refuse
// any other.

#include "language_choice.h"

#include <gtest/gtest.h>

namespace sfumatrix::i18n {
namespace {

struct Case {
    const char* what;
    LocaleEnvironment environment;
    LanguageSetting setting;
    Language expected;
};

class LanguageChoiceTest : public testing::TestWithParam<Case> {};

TEST_P(LanguageChoiceTest, ChoosesTheLanguage)
{
    const Case& c = GetParam();
    EXPECT_EQ(ChooseLanguage(c.setting, c.environment), c.expected) << c.what;
}

using enum Language;
constexpr auto Auto = LanguageSetting::Automatic;

INSTANTIATE_TEST_SUITE_P(
    Table, LanguageChoiceTest,
    testing::Values(
        Case{"nothing set", {}, Auto, Italian},
        Case{"C", {"", "", "", "C"}, Auto, Italian},
        Case{"POSIX", {"", "POSIX", "", ""}, Auto, Italian},
        Case{"C.UTF-8", {"", "", "", "C.UTF-8"}, Auto, Italian},
        Case{"English LANG", {"", "", "", "en_US.UTF-8"}, Auto, English},
        Case{"British with modifier", {"", "", "", "en_GB.UTF-8@euro"}, Auto, English},
        Case{"bare en", {"", "", "", "en"}, Auto, English},
        Case{"Italian LANG", {"", "", "", "it_IT.UTF-8"}, Auto, Italian},
        Case{"French LANG", {"", "", "", "fr_FR.UTF-8"}, Auto, Italian},
        Case{"LC_ALL before LANG", {"", "it_IT.UTF-8", "", "en_US.UTF-8"}, Auto, Italian},
        Case{"LC_MESSAGES before LANG", {"", "", "en_US.UTF-8", "it_IT.UTF-8"}, Auto, English},
        Case{"LC_ALL before LC_MESSAGES", {"", "C", "en_US.UTF-8", ""}, Auto, Italian},
        Case{"LANGUAGE before the locale", {"en", "it_IT.UTF-8", "", ""}, Auto, English},
        Case{"first spoken of LANGUAGE", {"de:fr:en_GB:it", "", "", "de_DE.UTF-8"}, Auto, English},
        Case{"Italian first in LANGUAGE", {"it:en", "", "", "en_US.UTF-8"}, Auto, Italian},
        Case{"LANGUAGE without a spoken one", {"de:fr", "", "", "en_US.UTF-8"}, Auto, English},
        Case{"empty entries in LANGUAGE", {"::en:", "", "", ""}, Auto, English},
        Case{"upper case", {"", "", "", "EN_US"}, Auto, English},
        Case{"a longer code is not English", {"eng", "", "", ""}, Auto, Italian},
        Case{"setting Italian wins", {"en", "en_US.UTF-8", "", ""}, LanguageSetting::Italian, Italian},
        Case{"setting English wins", {"", "C", "", "it_IT.UTF-8"}, LanguageSetting::English, English}));

TEST(LanguageSettingNames, RoundTripAndRefuseOthers)
{
    for (auto setting : {LanguageSetting::Automatic, LanguageSetting::Italian, LanguageSetting::English})
        EXPECT_EQ(LanguageSettingFromName(LanguageSettingName(setting)), setting);
    EXPECT_EQ(LanguageSettingFromName("EN"), std::nullopt);
    EXPECT_EQ(LanguageSettingFromName("fr"), std::nullopt);
    EXPECT_EQ(LanguageSettingFromName(""), std::nullopt);
}

} // namespace
} // namespace sfumatrix::i18n
