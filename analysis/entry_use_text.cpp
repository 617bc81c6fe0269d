// Reading the 256 numbers of a use text.

#include "entry_use_text.h"

#include "core_text.h"

#include <charconv>
#include <cmath>

namespace sfumatrix::analysis {
namespace {

const i18n::CorePattern kNotANumber{
    "design", QT_TRANSLATE_NOOP("design", "La riga %1: '%2' non è un numero da 0 in su."), {2}};
const i18n::CorePattern kTooMany{
    "design", QT_TRANSLATE_NOOP("design", "La riga %1: i numeri sono più di 256, uno per voce della mappa.")};
const i18n::CorePattern kTooFew{
    "design", QT_TRANSLATE_NOOP("design", "Il testo ha %1 numeri invece di 256, uno per voce della mappa.")};

bool Separator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r'; }

} // namespace

// Each row is split on separators and read number by number into a fixed array of 256; the first
// bad field, the 257th number or a short count ends the reading with an Italian reason.
EntryUseText ReadEntryUse(std::string_view text)
{
    EntryUse use{};
    std::size_t count = 0;
    std::int64_t line = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view row = text.substr(0, end);
        // Without a further newline this row is the rest of the text, and the loop ends after it.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Comment and blank lines are counted too, so the line reported is the line of the text as
        // written.
        ++line;
        // Only a '#' in the first column makes a comment; after leading spaces it is read as a
        // field and refused.
        if (!row.empty() && row.front() == '#')
            continue;
        while (!row.empty()) {
            std::size_t start = 0;
            // Runs of separators are skipped, so "1, 2" or a trailing '\r' yield no empty field.
            while (start < row.size() && Separator(row[start]))
                ++start;
            std::size_t stop = start;
            while (stop < row.size() && !Separator(row[stop]))
                ++stop;
            const std::string_view field = row.substr(start, stop - start);
            row = row.substr(stop);
            if (field.empty())
                continue;
            double value = 0.0;
            const auto [at, error] = std::from_chars(field.data(), field.data() + field.size(), value);
            // from_chars accepts forms like "0.5" or "1e3" but no leading '+'; an "inf" or "nan"
            // it parses is refused by the finiteness test.
            if (error != std::errc{} || at != field.data() + field.size() || !std::isfinite(value) || value < 0.0)
                return {std::nullopt, kNotANumber({std::to_string(line), field}), line};
            // The 257th number is refused on its own line.
            if (count == use.size())
                return {std::nullopt, kTooMany({std::to_string(line)}), line};
            use[count++] = value;
        }
    }
    if (count != use.size())
        return {std::nullopt, kTooFew({std::to_string(count)}), 0};
    return {use, {}, 0};
}

} // namespace sfumatrix::analysis
