#include "commands.h"

#include "command_io.h"
#include "diagnostics.h"
#include "file_io.h"
#include "library_index.h"
#include "shown_text.h"

#include <charconv>
#include <string>
#include <vector>

namespace sfumatrix::cli {

namespace {

// Output is written in pieces of about this size while the folders are read.
constexpr std::size_t kOutputPiece = 64 * 1024;

void AppendFixed(std::string& text, double value)
{
    char digits[64];
    const auto end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 4).ptr;
    text.append(digits, end);
}

// "PATH<TAB>INDEX<TAB>NAME<TAB>L<TAB>C<TAB>HUE<TAB>KEYS"; a tab or a line end
// in the path or the name would break the line, and an escape sequence would
// reach the terminal, so both show escaped.
void AppendLine(std::string& text, const library::LibraryEntry& entry)
{
    const auto appendPrintable = [&](const std::string& field) {
        text += i18n::ShownText(field);
        text += '\t';
    };
    appendPrintable(entry.path);
    text += std::to_string(entry.index) + '\t';
    appendPrintable(entry.name);
    AppendFixed(text, entry.measures.lightness);
    text += '\t';
    AppendFixed(text, entry.measures.chroma);
    text += '\t';
    if (entry.measures.grey)
        text += '-';
    else
        AppendFixed(text, entry.measures.hue);
    text += '\t';
    text += entry.keys ? std::to_string(*entry.keys) : std::string("-");
    text += '\n';
}

} // namespace

int RunIndex(const IndexCommand& command)
{
    int status = kExitSuccess;
    bool outputFailed = false;
    std::string pending;
    std::vector<library::LibraryEntry> kept; // for sorting
    const auto flush = [&] {
        if (!outputFailed && !pending.empty() && Deliver(std::nullopt, pending) != kExitSuccess)
            outputFailed = true;
        pending.clear();
    };
    const auto rowsOfFile = [&](std::vector<library::LibraryEntry> rows) {
        for (library::LibraryEntry& row : rows) {
            if (!row.readable()) {
                ReportError(row.path, 0, row.unreadable);
                status = kExitBadInput;
            } else if (command.sort) {
                kept.push_back(std::move(row));
            } else {
                AppendLine(pending, row);
            }
        }
        if (pending.size() >= kOutputPiece)
            flush();
    };
    for (const std::string& folder : command.folders)
        library::IndexFolder(folder, command.keys, rowsOfFile);
    if (command.sort) {
        library::SortEntries(kept, *command.sort, command.reverse);
        for (const library::LibraryEntry& row : kept) {
            AppendLine(pending, row);
            if (pending.size() >= kOutputPiece)
                flush();
        }
    }
    flush();
    return outputFailed ? kExitBadInput : status;
}

} // namespace sfumatrix::cli
