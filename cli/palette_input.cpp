#include "palette_input.h"

#include "command_io.h"
#include "commands.h"
#include "diagnostics.h"
#include "file_io.h"
#include "tool_text.h"

#include "map_reader.h"

namespace sfumatrix::cli {

std::optional<std::string> InputBytes(const std::string& path)
{
    std::string bytes;
    bool tooLarge = false;
    const auto error = ReadInChunks(path, [&](std::string_view chunk) {
        if (bytes.size() + chunk.size() > formats::kMaxImportBytes) {
            tooLarge = true;
            return false;
        }
        bytes += chunk;
        return true;
    });
    if (error) {
        ReportError(path, 0, error->message);
        return std::nullopt;
    }
    if (tooLarge) {
        ReportError(path, 0, formats::TooLargeToImport().reason);
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::vector<formats::NamedGradient>> ReadGradients(const std::string& path,
                                                                  const formats::FileFormat* from)
{
    const std::optional<std::string> bytes = InputBytes(path);
    if (!bytes)
        return std::nullopt;
    const std::string_view named = path == kStandardInputName ? std::string_view() : std::string_view(path);
    formats::RecognisedReading recognised
        = from ? formats::RecognisedReading{from, formats::ReadAs(*from, *bytes, named)}
               : formats::ReadRecognised(*bytes, named);
    const formats::FileFormat* format = recognised.format;
    if (format == nullptr) {
        ReportError(path, 0,
                    Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "%1 Indicalo con --from."),
                       {CoreText(formats::UnrecognisedFormat().reason)}));
        return std::nullopt;
    }
    // A .map is read as the load reads it, with its warnings.
    if (format == formats::FormatNamed("map"))
        (void)ReadMapText(*bytes, {}, MapNoticeReporter(path));
    formats::GradientsResult& read = recognised.result;
    if (read.failure) {
        ReportError(path, read.failure->lineNumber, read.failure->reason);
        return std::nullopt;
    }
    for (const std::string& warning : read.warnings)
        ReportWarning(path, 0, warning);
    return std::move(read.gradients);
}

} // namespace sfumatrix::cli
