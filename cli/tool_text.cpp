#include "tool_text.h"

#include "english_loader.h"

#include "shown_text.h"

#include <vector>

namespace sfumatrix::cli {

// Italian, the source language, needs no catalogue: the texts are shown as
// they are written.
std::string Tr(const char* source) { return TranslatedText(kToolContext, source).value_or(source); }

std::string Tr(const char* source, std::initializer_list<std::string_view> args)
{
    // Values may be a file's name or a gradient's: shown escaped, as the core's are.
    std::vector<std::string> shown;
    shown.reserve(args.size());
    for (std::string_view arg : args)
        shown.push_back(i18n::ShownText(arg));
    return i18n::FillPlaceholders(Tr(source), shown);
}

std::string CoreText(std::string_view message)
{
    if (auto text = TranslatedCore(message))
        return *std::move(text);
    return std::string(message);
}

} // namespace sfumatrix::cli
