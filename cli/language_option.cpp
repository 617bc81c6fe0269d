#include "language_option.h"

namespace sfumatrix::cli {

LanguageOption TakeLanguageOption(std::span<const std::string_view> args)
{
    LanguageOption result;
    bool optionsEnded = false;
    bool seen = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        std::optional<std::string_view> value;
        if (!optionsEnded && arg == "--lang") {
            if (i + 1 == args.size()) {
                result.problem = LanguageOption::Problem::Missing;
                continue;
            }
            value = args[++i];
        } else if (!optionsEnded && arg.starts_with("--lang=")) {
            value = arg.substr(7);
        } else {
            optionsEnded = optionsEnded || arg == "--";
            result.rest.push_back(arg);
            continue;
        }
        if (seen && result.problem == LanguageOption::Problem::None) {
            result.problem = LanguageOption::Problem::Repeated;
            continue;
        }
        seen = true;
        result.setting = i18n::LanguageSettingFromName(*value);
        if (!result.setting && result.problem == LanguageOption::Problem::None) {
            result.problem = LanguageOption::Problem::Unknown;
            result.value = std::string(*value);
        }
    }
    return result;
}

} // namespace sfumatrix::cli
