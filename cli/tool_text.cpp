#include "tool_text.h"

#include "english_loader.h"

namespace sfumatrix::cli {

// Italian, the source language, needs no catalogue: the texts are shown as
// they are written.
std::string Tr(const char* source) { return TranslatedText(kToolContext, source).value_or(source); }

std::string Tr(const char* source, std::initializer_list<std::string_view> args)
{
    return i18n::FillPlaceholders(Tr(source), args);
}

std::string CoreText(std::string_view message)
{
    if (auto text = TranslatedCore(message))
        return *std::move(text);
    return std::string(message);
}

} // namespace sfumatrix::cli
