// The whole load from raw bytes, without a window: the streaming reader fed
// in chunks of varying size must give what the one-shot read gives and what
// a plain line-by-line reading gives; then the key synthesis and FILE.TXT
// must keep their shape whatever map the bytes made.

#include "key_synthesis.h"
#include "map_line_parser.h"
#include "map_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

using namespace sfumatrix;

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz_map_load: %s\n", what);
    std::abort();
}

struct Notice {
    MapLineOutcome outcome;
    std::int64_t lineNumber;
    bool operator==(const Notice&) const = default;
};

struct Read {
    MapReadResult result;
    std::vector<Notice> notices;
};

bool SameFailure(const std::optional<MapReadFailure>& a, const std::optional<MapReadFailure>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || (a->kind == b->kind && a->lineNumber == b->lineNumber && a->value == b->value);
}

bool Same(const Read& a, const Read& b)
{
    return a.result.map == b.result.map && a.result.usableLines == b.result.usableLines
        && SameFailure(a.result.failure, b.result.failure) && a.notices == b.notices;
}

MapLineNoticeHandler Recorder(std::vector<Notice>& notices)
{
    return [&notices](const MapLineNotice& n) { notices.push_back({n.outcome, n.lineNumber}); };
}

Read OneShot(std::string_view text)
{
    Read read;
    read.result = ReadMapText(text, {}, Recorder(read.notices));
    return read;
}

// Chunk sizes come from a generator seeded with a hash of the bytes, so the
// input stays a plain .map file and a run is reproducible from it alone.
Read Chunked(std::string_view text)
{
    std::uint64_t state = 14695981039346656037ull;
    for (unsigned char c : text)
        state = (state ^ c) * 1099511628211ull;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    Read read;
    MapReader reader({}, Recorder(read.notices));
    std::size_t at = 0;
    while (at < text.size()) {
        const std::uint64_t r = next();
        const std::size_t limits[] = {1, 3, 17, text.size()};
        const std::size_t n = std::min(text.size() - at, 1 + (r >> 8) % limits[r & 3]);
        if (!reader.feed(text.substr(at, n)))
            break;
        at += n;
    }
    read.result = reader.finish();
    return read;
}

// Bytes below 32 other than tab, vertical tab and form feed (and the line
// ends) are not text: the whole file is refused at the line holding one.
bool IsControlByte(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 && b != '\t' && b != '\v' && b != '\f';
}

// The reading written out the long way: split into lines first (CR LF, LF
// or CR; a last line without a line end counts), then parse each line.
Read LineByLine(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));

    Read read;
    int entry = 1;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::int64_t lineNumber = static_cast<std::int64_t>(k) + 1;
        if (std::any_of(lines[k].begin(), lines[k].end(), IsControlByte)) {
            read.result.failure = MapReadFailure{MapReadFailure::Kind::NotText, lineNumber, 0};
            break;
        }
        const MapLineResult parsed = ParseMapLine(lines[k]);
        if (parsed.outcome != MapLineOutcome::ThreeNumbers)
            read.notices.push_back({parsed.outcome, lineNumber});
        if (parsed.outcome == MapLineOutcome::Unreadable)
            continue;
        std::array<std::int64_t, 3> v{}; // a short line is a black entry
        if (parsed.outcome == MapLineOutcome::ThreeNumbers)
            v = parsed.values;
        for (std::int64_t x : v) {
            if (x > kMaxLoadedComponent) {
                read.result.failure
                    = MapReadFailure{MapReadFailure::Kind::ValueTooLarge, lineNumber, x};
                break;
            }
        }
        if (read.result.failure)
            break;
        read.result.map.at(entry) = MapEntry{static_cast<std::int16_t>(v[0]),
                                             static_cast<std::int16_t>(v[1]),
                                             static_cast<std::int16_t>(v[2])};
        read.result.usableLines = std::min(read.result.usableLines + 1, 256);
        entry = std::min(entry + 1, 256);
    }
    return read;
}

void CheckSynthesis(const MapTableType& map)
{
    const SynthesisResult s = SynthesizeKeyColors(map);
    if (s.keyCount < 2 || s.keyCount > 256)
        Fail("the synthesis found fewer than 2 or more than 256 keys");
    if (!(s.keys[0] == map(1)) || !(s.keys[static_cast<std::size_t>(s.keyCount - 1)] == map(256)))
        Fail("the first key is not entry 1 or the last key is not entry 256");

    const std::string text = TraceFileText(s);
    for (unsigned char c : text)
        if (c > 127)
            Fail("FILE.TXT holds a byte that is not ASCII");
    int lines = 0;
    int markers = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos || end == start || text[end - 1] != '\r')
            Fail("a FILE.TXT line does not end with CR LF");
        const std::string_view line = std::string_view(text).substr(start, end - 1 - start);
        if (line.find('\r') != std::string_view::npos)
            Fail("a FILE.TXT line holds a CR of its own");
        ++lines;
        if (lines > 256)
            Fail("FILE.TXT has more than 256 lines");
        const TraceRecord& record = s.trace[static_cast<std::size_t>(lines - 1)];
        char number[8];
        const auto written = std::to_chars(number, number + sizeof number, lines);
        *written.ptr = ')';
        const std::string_view prefix(number, static_cast<std::size_t>(written.ptr - number) + 1);
        if (line.substr(0, prefix.size()) != prefix || line.size() <= prefix.size()
            || line[prefix.size()] != ' ')
            Fail("a FILE.TXT line does not start with its entry number");
        const bool marked = line.size() >= 4 && line.substr(line.size() - 4) == " ***";
        if (marked != record.key || (!marked && line.back() != ' '))
            Fail("a FILE.TXT line ends otherwise than its key marker says");
        if (!(record.entry == map(lines)))
            Fail("a trace record holds another colour than its map entry");
        markers += marked ? 1 : 0;
        start = end + 1;
    }
    if (lines != 256)
        Fail("FILE.TXT does not have 256 lines");
    if (markers != s.keyCount)
        Fail("the markers in FILE.TXT do not count the keys");
    if (!s.trace[0].key || !s.trace[255].key)
        Fail("entry 1 or entry 256 is not marked as a key");
    if (s.trace[255].previous != s.trace[255].current)
        Fail("line 256 shows another direction after the colon than before");
}

// Most mutations leave the map as an earlier input made it (they touch a
// comment, a line end, a line past the 256th or past a refused one). The
// synthesis and FILE.TXT depend on the map alone and cost more than the whole
// reading, so a map already checked in this process is not checked again.
bool CheckedBefore(const MapTableType& map)
{
    static std::unordered_set<std::uint64_t> checked;
    std::uint64_t hash = 14695981039346656037ull;
    for (int i = 1; i <= 256; ++i)
        for (std::int16_t v : {map(i).R, map(i).G, map(i).B})
            hash = (hash ^ static_cast<std::uint16_t>(v)) * 1099511628211ull;
    if (checked.size() >= 1'000'000)
        checked.clear();
    return !checked.insert(hash).second;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const Read oneShot = OneShot(text);
    if (!Same(oneShot, Chunked(text)))
        Fail("reading in chunks gives another result than reading at once");
    if (!Same(oneShot, LineByLine(text)))
        Fail("the reader disagrees with reading line by line");

    if (!CheckedBefore(oneShot.result.map))
        CheckSynthesis(oneShot.result.map);
    return 0;
}
