// sfumatrix-map: the batch companion of the Sfumatrix window. It generates
// .map files from key colour lists, reads .map files back and draws them on
// a fractal, with the same palette and fractal cores as the window.

#include "commands.h"
#include "diagnostics.h"
#include "english_loader.h"
#include "language_option.h"
#include "tool_text.h"

#include "language_choice.h"
#include "translations_folder.h"

#include <clocale>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

// Installs the tool's texts and the core's in the language --lang or the
// environment chose. Italian, the source texts, needs nothing; another
// language loads the module beside the tool, and Qt with it. A missing module
// or translation leaves the Italian source texts.
void InstallLanguage(std::optional<sfumatrix::i18n::LanguageSetting> setting)
{
    using namespace sfumatrix::i18n;
    const Language language
        = ChooseLanguage(setting.value_or(LanguageSetting::Automatic), LocaleEnvironment::FromProcess());
    if (language == Language::Italian)
        return;
    const std::string program = sfumatrix::cli::ProgramFolder();
    sfumatrix::cli::LoadTranslations(program, TranslationsFolder(program), LanguageCode(language));
    // Qt sets the C library's locale from the environment when it starts: the
    // tool keeps "C", so numbers and the system's own messages come out as
    // they always did.
    std::setlocale(LC_ALL, "C");
}

// --lang's problem as a usage error, in the language the environment chose.
std::optional<std::string> LanguageProblem(const sfumatrix::cli::LanguageOption& option)
{
    using namespace sfumatrix::cli;
    using Problem = LanguageOption::Problem;
    const char* help = QT_TRANSLATE_NOOP("sfumatrix-map", "%1; 'sfumatrix-map --help' mostra l'uso.");
    switch (option.problem) {
    case Problem::None: return std::nullopt;
    case Problem::Missing:
        return Tr(help, {Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "manca %1 dopo %2"),
                            {Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "la lingua")), "--lang"})});
    case Problem::Repeated:
        return Tr(help, {Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "l'opzione %1 è ripetuta"), {"--lang"})});
    case Problem::Unknown:
        return Tr(help, {Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "lingua sconosciuta '%1' per --lang (it, en o auto)"),
                            {option.value})});
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace sfumatrix::cli;
    try {
        const std::vector<std::string_view> all(argv + (argc > 0 ? 1 : 0), argv + argc);
        const LanguageOption language = TakeLanguageOption(all);
        InstallLanguage(language.problem == LanguageOption::Problem::None ? language.setting : std::nullopt);
        if (auto problem = LanguageProblem(language)) {
            ReportProblem(*problem);
            return kExitUsage;
        }
        const Invocation invocation = ParseCommandLine(language.rest);
        if (const auto* error = std::get_if<UsageError>(&invocation)) {
            ReportProblem(error->message);
            return kExitUsage;
        }
        return std::get<std::function<int()>>(invocation)();
    } catch (const std::exception& e) {
        ReportProblem(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "errore interno: %1"), {e.what()}));
        return kExitBadInput;
    }
}
