// Reading one .map line: ParseMapLine, the scanner fed a byte at a time and
// the scanner fed the whole line (after a previous line, so its reset is
// exercised) must all give the same result, and that result must match a
// plain re-reading of the line's first three runs of digits.

#include "map_line_parser.h"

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
    return 0;
}
