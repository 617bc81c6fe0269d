// "Lingua" in the Strumenti menu: the language the windows speak, kept in the
// settings. The windows build their texts once, so the choice applies from
// the next start, as a message says in the language being left.

#include "main_window_tools.h"

#include "command_wiring.h"
#include "language_setting.h"
#include "platform.h"
#include "tool_host.h"
#include "translations.h"

#include <QActionGroup>
#include <QMenu>

namespace sfumatrix {

void MainWindowTools::buildLanguageMenu()
{
    toolsMenu->addSeparator();
    languageMenu = toolsMenu->addMenu(tr("&Lingua"));
    languageMenu->setObjectName(QStringLiteral("Lingua"));
    auto* group = new QActionGroup(languageMenu);
    const struct {
        QAction** action;
        QString text;
        const char* name;
        i18n::LanguageSetting setting;
    } items[] = {
        {&automaticLanguage, tr("&Automatica"), "Lingua_automatica", i18n::LanguageSetting::Automatic},
        // Each language under its own name, whatever the program speaks.
        {&italianLanguage, QStringLiteral("&Italiano"), "Lingua_italiano", i18n::LanguageSetting::Italian},
        {&englishLanguage, QStringLiteral("&English"), "Lingua_inglese", i18n::LanguageSetting::English},
    };
    const i18n::LanguageSetting current = ReadLanguageSetting(platform_);
    for (const auto& item : items) {
        QAction* action = languageMenu->addAction(item.text);
        action->setObjectName(QString::fromLatin1(item.name));
        action->setCheckable(true);
        action->setChecked(item.setting == current);
        action->setData(QString::fromLatin1(std::string(i18n::LanguageSettingName(item.setting)).c_str()));
        group->addAction(action);
        *item.action = action;
    }
    connectCommand(host_, group, &QActionGroup::triggered, this, &MainWindowTools::chooseLanguage, Recording::NoStep);
}

void MainWindowTools::chooseLanguage(QAction* chosen)
{
    const auto setting = i18n::LanguageSettingFromName(chosen->data().toString().toStdString());
    if (!setting || *setting == ReadLanguageSetting(platform_))
        return;
    WriteLanguageSetting(platform_, *setting);
    if (i18n::ChooseLanguage(*setting, i18n::LocaleEnvironment::FromProcess()) != SpokenLanguage())
        platform_.messageBox(Information(tr("La lingua scelta sarà usata dal prossimo avvio di Sfumatrix.")));
}

} // namespace sfumatrix
