// "Lingua" in the Strumenti menu: the language the windows speak, kept in the
// settings. The windows build their texts once, so the choice applies from
// the next start, as a message says in the language being left.

#include "form1.h"

#include "language_setting.h"
#include "platform.h"
#include "translations.h"

#include <QActionGroup>
#include <QMenu>

namespace sfumatrix {

void Form1::buildLanguageMenu()
{
    Strumenti->addSeparator();
    Lingua = Strumenti->addMenu(tr("&Lingua"));
    Lingua->setObjectName(QStringLiteral("Lingua"));
    auto* group = new QActionGroup(Lingua);
    const struct {
        QAction** action;
        QString text;
        const char* name;
        i18n::LanguageSetting setting;
    } items[] = {
        {&Lingua_automatica, tr("&Automatica"), "Lingua_automatica", i18n::LanguageSetting::Automatic},
        // Each language under its own name, whatever the program speaks.
        {&Lingua_italiano, QStringLiteral("&Italiano"), "Lingua_italiano", i18n::LanguageSetting::Italian},
        {&Lingua_inglese, QStringLiteral("&English"), "Lingua_inglese", i18n::LanguageSetting::English},
    };
    const i18n::LanguageSetting current = ReadLanguageSetting(platform_);
    for (const auto& item : items) {
        QAction* action = Lingua->addAction(item.text);
        action->setObjectName(QString::fromLatin1(item.name));
        action->setCheckable(true);
        action->setChecked(item.setting == current);
        action->setData(QString::fromLatin1(std::string(i18n::LanguageSettingName(item.setting)).c_str()));
        group->addAction(action);
        *item.action = action;
    }
    connect(group, &QActionGroup::triggered, this,
            [this](QAction* chosen) { runCommand([this, chosen] { Lingua_Click(chosen); }, false); });
}

void Form1::Lingua_Click(QAction* chosen)
{
    const auto setting = i18n::LanguageSettingFromName(chosen->data().toString().toStdString());
    if (!setting || *setting == ReadLanguageSetting(platform_))
        return;
    WriteLanguageSetting(platform_, *setting);
    if (i18n::ChooseLanguage(*setting, i18n::LocaleEnvironment::FromProcess()) != SpokenLanguage())
        platform_.messageBox(Information(tr("La lingua scelta sarà usata dal prossimo avvio di Sfumatrix.")));
}

} // namespace sfumatrix
