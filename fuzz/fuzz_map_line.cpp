// Reading one .map line: ParseMapLine, the scanner fed a byte at a time and
// the scanner fed the whole line (after a previous line, so its reset is
// exercised) must all give the same result, and that result must match a
// plain re-reading of the line's first three runs of digits. The line
// splitter's quick ways through a whole line must match that reading too,
// or decline the line for a reason they have.

#include "map_line_parser.h"
#include "quick_line_reading.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

using namespace sfumatrix;

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz_map_line: %s\n", what);
    std::abort();
}

bool Same(const MapLineResult& a, const MapLineResult& b)
{
    return a.outcome == b.outcome && a.values == b.values;
}

// The expected result, computed from the text of the digit runs themselves.
MapLineResult Expected(std::string_view line)
{
    std::vector<std::string_view> runs;
    std::size_t i = 0;
    while (i < line.size() && runs.size() < 3) {
        if (line[i] < '0' || line[i] > '9') {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < line.size() && line[i] >= '0' && line[i] <= '9')
            ++i;
        runs.push_back(line.substr(start, i - start));
    }
    MapLineResult expected;
    // Values stay 0 0 0 here: the reader stores them as the black entry.
    if (runs.size() < 3) {
        expected.outcome = MapLineOutcome::FewerThanThree;
        return expected;
    }
    bool unreadable = false;
    for (std::size_t k = 0; k < 3; ++k) {
        std::string_view digits = runs[k];
        const std::size_t first = digits.find_first_not_of('0');
        digits = first == std::string_view::npos ? std::string_view{} : digits.substr(first);
        if (digits.size() > static_cast<std::size_t>(kMaxSignificantDigits))
            unreadable = true;
        // Nineteen or more significant digits is 10^18 or more: the ceiling.
        expected.values[k] = digits.size() >= 19
            ? kNumberCeiling
            : (digits.empty() ? 0 : std::strtoll(std::string(digits).c_str(), nullptr, 10));
    }
    if (unreadable) {
        expected.outcome = MapLineOutcome::Unreadable;
        expected.values = {-1, -1, -1};
    } else {
        expected.outcome = MapLineOutcome::ThreeNumbers;
    }
    return expected;
}

bool HasByteThatIsNotText(std::string_view text)
{
    for (char c : text)
        if (quick_lines::IsNotText(c))
            return true;
    return false;
}

bool HasDigitRunLongerThan(std::string_view text, std::size_t limit)
{
    std::size_t run = 0;
    for (char c : text) {
        run = c >= '0' && c <= '9' ? run + 1 : 0;
        if (run > limit)
            return true;
    }
    return false;
}

// A quick way that accepted the line must stop at its end and read it as the
// reference does.
void CheckAccepted(const char* what, const char* at, const std::string& text, std::size_t lineEnd,
                   const MapLineResult& result)
{
    const std::string_view line = std::string_view(text).substr(0, lineEnd);
    if (at != text.data() + lineEnd)
        Fail(what);
    if (HasByteThatIsNotText(line))
        Fail(what);
    if (!Same(result, Expected(line)))
        Fail(what);
}

// The line as the splitter meets it at a line's start: up to its first CR or
// LF, with bytes to spare after it.
void CheckQuickWays(std::string_view input)
{
    std::string text(input);
    text += '\n';
    text.append(24, ' ');
    const std::size_t lineEnd = text.find_first_of("\r\n");
    const char* const end = text.data() + text.size();
    MapLineResult result;
    if (const char* at = quick_lines::ReadWholeLine(text.data(), end, result))
        CheckAccepted("the quick way misreads the line", at, text, lineEnd, result);
    else if (!HasByteThatIsNotText(text.substr(0, lineEnd))
             && !HasDigitRunLongerThan(text.substr(0, lineEnd), quick_lines::kQuickDigits))
        Fail("the quick way declines a line it can read");
#if defined(__SSE2__)
    if (const char* at = quick_lines::ReadShortLine(text.data(), result))
        CheckAccepted("the quickest way misreads the line", at, text, lineEnd, result);
#endif
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);

    const MapLineResult whole = ParseMapLine(line);

    MapLineScanner scanner;
    for (char c : line)
        scanner.add(c);
    const MapLineResult byteByByte = scanner.finish();
    scanner.add(line);
    const MapLineResult reused = scanner.finish();

    if (!Same(whole, byteByByte))
        Fail("the scanner fed a byte at a time disagrees with ParseMapLine");
    if (!Same(whole, reused))
        Fail("the scanner gives another result for its second line");
    if (!Same(whole, Expected(line)))
        Fail("the result is not the line's first three runs of digits");
    CheckQuickWays(line);
    return 0;
}
