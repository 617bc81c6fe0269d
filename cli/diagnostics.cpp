#include "diagnostics.h"

#include "commands.h"
#include "tool_text.h"

#include "shown_text.h"

#include <cstdio>

namespace sfumatrix::cli {

namespace {

void Emit(std::string_view path, std::int64_t lineNumber, std::string_view prefix,
          std::string_view text)
{
    std::string message = DisplayName(path);
    if (lineNumber > 0) {
        message += ':';
        message += std::to_string(lineNumber);
    }
    message += ": ";
    message += prefix;
    message += text;
    ReportProblem(message);
}

} // namespace

std::string DisplayName(std::string_view path)
{
    // A path found in a folder is named by whoever made the file.
    return path == kStandardInputName ? std::string("(standard input)") : i18n::ShownText(path);
}

void ReportError(std::string_view path, std::int64_t lineNumber, std::string_view text)
{
    Emit(path, lineNumber, "", CoreText(text));
}

void ReportWarning(std::string_view path, std::int64_t lineNumber, std::string_view text)
{
    Emit(path, lineNumber, Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "avviso: ")), CoreText(text));
}

void ReportProblem(std::string_view text)
{
    // One write per message, so lines from several tools sharing the stream do not mix.
    const std::string line = "sfumatrix-map: " + std::string(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace sfumatrix::cli
