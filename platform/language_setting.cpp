#include "language_setting.h"

#include "platform.h"

#include <string>

namespace sfumatrix {
namespace {

const QString kLanguageKey = QStringLiteral("strumenti/lingua");

} // namespace

i18n::LanguageSetting ReadLanguageSetting(const Platform& platform)
{
    const QStringList stored = platform.readStrings(kLanguageKey);
    if (stored.isEmpty())
        return i18n::LanguageSetting::Automatic;
    return i18n::LanguageSettingFromName(stored.first().toStdString()).value_or(i18n::LanguageSetting::Automatic);
}

void WriteLanguageSetting(Platform& platform, i18n::LanguageSetting setting)
{
    platform.writeStrings(kLanguageKey, {QString::fromUtf8(std::string(i18n::LanguageSettingName(setting)).c_str())});
}

} // namespace sfumatrix
