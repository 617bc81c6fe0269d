// index: a line for each gradient found under the folders, with its measures, in an order asked for.
#include "commands.h"

#include "command_io.h"
#include "command_options.h"
#include "diagnostics.h"
#include "file_io.h"
#include "library_index.h"
#include "shown_text.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace sfumatrix::cli {

namespace {

// A line for each gradient found under the folders: "PATH<TAB>INDEX<TAB>NAME<TAB>L<TAB>C<TAB>HUE<TAB>KEYS".
struct IndexCommand {
    std::vector<std::string> folders;
    std::optional<library::SortKey> sort; // the order the folders are walked in when absent
    bool reverse = false;
    bool keys = false; // the KEYS column measured; also with --sort keys
};

constexpr const char* kHelp[] = {
    QT_TRANSLATE_NOOP("sfumatrix-map",
                      "  sfumatrix-map index [--sort name|lightness|chroma|hue|keys] [--reverse]\n"
                      "                      [--keys] CARTELLA...\n"
                      "      Legge i file di tavolozze di ogni CARTELLA e delle sue sottocartelle (in\n"
                      "      ordine di nome; i nomi che cominciano con \".\" si saltano) e stampa una\n"
                      "      riga per gradiente: \"FILE<TAB>N<TAB>NOME<TAB>L<TAB>C<TAB>TINTA<TAB>CHIAVI\".\n"
                      "      È un file di tavolozze un file con l'estensione di un formato noto o con\n"
                      "      il contenuto di uno; gli altri (testi, fotografie) non si elencano. L e C\n"
                      "      sono la media di luminosità e croma OKLab delle 256 voci, TINTA l'angolo\n"
                      "      in gradi della media di a e b pesata con la croma, \"-\" per una mappa\n"
                      "      grigia; tutti con 4 decimali. CHIAVI è il numero di colori chiave\n"
                      "      posizionati che ridanno la mappa entro 2 per canale, calcolato solo con\n"
                      "      --keys o --sort keys (più lento), altrimenti \"-\". Senza --sort le righe\n"
                      "      escono nell'ordine della lettura; con --sort in ordine di nome,\n"
                      "      luminosità, croma, tinta (le grigie in fondo) o chiavi, a parità in ordine\n"
                      "      di nome; --reverse capovolge l'ordine. Un file che non si legge è\n"
                      "      segnalato sullo standard error con il motivo e non ferma gli altri.\n"),
};

// The operands are the folders themselves. --reverse and --keys are flags.
Parsed<IndexCommand> ParseIndex(Arguments args)
{
    IndexCommand command;
    std::optional<std::string> sort;
    const ValueOption options[] = {{"--sort", &sort, QT_TRANSLATE_NOOP("sfumatrix-map", "l'ordine")}};
    const FlagOption flags[] = {{"--reverse", &command.reverse}, {"--keys", &command.keys}};
    if (auto error = SplitArguments("index", args, options, command.folders, flags))
        return *error;
    if (command.folders.empty())
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "index vuole la cartella da leggere")));
    // Refused if any folder equals kStandardInputName.
    if (std::count(command.folders.begin(), command.folders.end(), kStandardInputName) > 0)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "index legge cartelle, non lo standard input")));
    // Starts at Name and is overwritten only by a valid --sort value. command.sort is set only
    // when --sort was given.
    library::SortKey key = library::SortKey::Name;
    if (auto error = ReadOption(
            sort, "--sort", Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "name, lightness, chroma, hue o keys")),
            [](const std::string& t) { return library::SortKeyNamed(t); }, key))
        return *error;
    if (sort)
        command.sort = key;
    if (command.reverse && !sort)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "--reverse vale solo con --sort")));
    // Sorting by keys needs the measured count, so it switches --keys on.
    if (command.sort == library::SortKey::Keys)
        command.keys = true;
    return command;
}

// Output is written in pieces of about this size while the folders are read.
constexpr std::size_t kOutputPiece = 64 * 1024;

// Fixed notation with 4 decimals. For example, 12.3456789 gives "12.3457" and 0.5 gives "0.5000".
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
    // Each text field is shown escaped and followed by a tab.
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
    // A grey map has no hue, so its hue column shows "-".
    if (entry.measures.grey)
        text += '-';
    else
        AppendFixed(text, entry.measures.hue);
    text += '\t';
    // The key count is missing unless it was measured, and then shows "-".
    text += entry.keys ? std::to_string(*entry.keys) : std::string("-");
    text += '\n';
}

// Without --sort, rows are written as each file is indexed, in pieces of about kOutputPiece bytes,
// so output begins before the walk ends. With --sort, each readable row is kept and written only
// after every folder is read and the rows are sorted.
int RunIndex(const IndexCommand& command)
{
    int status = kExitSuccess;
    bool outputFailed = false;
    std::string pending;
    std::vector<library::LibraryEntry> kept; // for sorting
    // After a failed write, nothing more is written, but the folders are still read. pending is
    // cleared either way, so it does not grow.
    const auto flush = [&] {
        if (!outputFailed && !pending.empty() && Deliver(std::nullopt, pending) != kExitSuccess)
            outputFailed = true;
        pending.clear();
    };
    const auto rowsOfFile = [&](std::vector<library::LibraryEntry> rows) {
        for (library::LibraryEntry& row : rows) {
            // An unreadable file is reported and marks the exit status, and the remaining rows and
            // files go on.
            if (!row.readable()) {
                ReportError(row.path, 0, row.unreadable);
                status = kExitBadInput;
            } else if (command.sort) {
                kept.push_back(std::move(row));
            } else {
                AppendLine(pending, row);
            }
        }
        // Checked once per file, so a piece can pass kOutputPiece by one file's rows.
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
    // A failed output outranks unreadable files. Either one gives kExitBadInput.
    return outputFailed ? kExitBadInput : status;
}

} // namespace

// Registers index with its help text, parser and runner.
const CommandRow kIndexCommand{"index", kHelp, Bind<ParseIndex, RunIndex>};

} // namespace sfumatrix::cli
