#include "tool_text.h"

#include "core_message_translation.h"
#include "core_text.h"

#include <QCoreApplication>

namespace sfumatrix::cli {

std::string Tr(const char* source) { return QCoreApplication::translate(kToolContext, source).toStdString(); }

std::string Tr(const char* source, std::initializer_list<std::string_view> args)
{
    return i18n::FillPlaceholders(Tr(source), args);
}

std::string CoreText(std::string_view message) { return i18n::TranslatedCoreText(message); }

} // namespace sfumatrix::cli
