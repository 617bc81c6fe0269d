#pragma once

#include "map_line_parser.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The quick ways through a whole .map line that lies in the bytes at hand,
// for MapLineSplitter: the numbers are read straight from the bytes instead
// of a byte at a time through MapLineScanner, with the same results. A line
// they cannot read as the scanner would is declined and goes the slow way.
namespace sfumatrix::quick_lines {

inline bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// Control bytes other than tab, vertical tab and form feed (NUL first of
// all) do not occur in text: binary data, or UTF-16.
inline bool IsNotText(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 && b != '\t' && b != '\v' && b != '\f';
}

// Numbers of up to this many digits fit in 64 bits and stay below the
// scanner's ceiling, so the quick way reads them as the scanner would.
inline constexpr std::ptrdiff_t kQuickDigits = 18;

// The value of the first `length` (1 to 8) bytes of `digits`, eight bytes
// loaded little-endian from the text, each digit already made 0..9.
inline std::int64_t ValueOfDigits(std::uint64_t digits, int length)
{
    // The first digit is the lowest byte. Shifted up, the number is eight
    // digits with leading zeros; pairs, fours and eights are then summed.
    std::uint64_t v = digits << (8 * (8 - length));
    v = ((v & 0x0F0F0F0F0F0F0F0FULL) * 2561) >> 8;
    v = ((v & 0x00FF00FF00FF00FFULL) * 6553601) >> 16;
    v = ((v & 0x0000FFFF0000FFFFULL) * 42949672960001ULL) >> 32;
    return static_cast<std::int64_t>(v);
}

#if defined(__SSE2__)
// Bytes the quickest way needs from a line's start: its 16-byte load, and an
// 8-byte load from any of those bytes.
inline constexpr std::ptrdiff_t kShortLineBytesAtHand = 24;

// The quickest way, for a line of at most 15 bytes before its CR or LF and
// numbers of at most 8 digits, with kShortLineBytesAtHand bytes at hand: one
// 16-byte load finds the line's end and where its numbers start and stop, and
// the numbers are then read independently of one another. Returns where the
// line ends, or nullptr to leave the line to ReadWholeLine.
inline const char* ReadShortLine(const char* p, MapLineResult& line)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // Bytes compared as unsigned, through the signed comparisons SSE2 has.
    const __m128i flipped = _mm_xor_si128(bytes, _mm_set1_epi8(static_cast<char>(0x80)));
    const auto below = [&](int limit) {
        return _mm_cmplt_epi8(flipped, _mm_set1_epi8(static_cast<char>(limit ^ 0x80)));
    };
    const unsigned control = static_cast<unsigned>(_mm_movemask_epi8(below(0x20)));
    if (control == 0)
        return nullptr;
    const int endAt = std::countr_zero(control);
    if (p[endAt] != '\r' && p[endAt] != '\n')
        return nullptr; // a tab, VT or FF, or a byte that is not text
    const unsigned digit
        = static_cast<unsigned>(_mm_movemask_epi8(_mm_andnot_si128(below('0'), below('9' + 1))))
        & ((1u << endAt) - 1);
    unsigned starts = digit & ~(digit << 1);
    for (std::size_t count = 0; count < 3; ++count) {
        if (starts == 0) {
            line = MapLineResult{}; // fewer than three numbers: 0 0 0
            return p + endAt;
        }
        const int start = std::countr_zero(starts);
        starts &= starts - 1;
        const int length = std::countr_zero(~(digit >> start));
        if (length > 8)
            return nullptr;
        std::uint64_t eight;
        std::memcpy(&eight, p + start, 8);
        line.values[count] = ValueOfDigits(eight ^ 0x3030303030303030ULL, length);
    }
    line.outcome = MapLineOutcome::ThreeNumbers;
    return p + endAt;
}
#endif

// Reads the run of digits at p (one at least) and moves p past it; false
// when it has more than kQuickDigits digits or may go on past end.
inline bool ReadNumber(const char*& p, const char* const end, std::int64_t& value)
{
    if (end - p >= 8) {
        // Eight bytes at once: the first byte that is not a digit ends the
        // number, and the digits before it make the value without a branch.
        std::uint64_t bytes;
        std::memcpy(&bytes, p, 8);
        const std::uint64_t digits = bytes ^ 0x3030303030303030ULL; // '0'..'9' become 0..9
        const std::uint64_t notDigit
            = (((digits & 0x7F7F7F7F7F7F7F7FULL) + 0x7676767676767676ULL) | digits) & 0x8080808080808080ULL;
        if (notDigit != 0) {
            const int length = std::countr_zero(notDigit) / 8;
            value = ValueOfDigits(digits, length);
            p += length;
            return true;
        }
    }
    const char* const start = p;
    std::uint64_t v = 0;
    do
        v = v * 10 + static_cast<unsigned char>(*p++ - '0');
    while (p != end && IsDigit(*p));
    value = static_cast<std::int64_t>(v);
    return p != end && p - start <= kQuickDigits;
}

// The quick way through a line that starts at p and ends (CR or LF)
// before end: its numbers are read straight from the bytes. Returns where
// the line ends, with the result MapLineScanner gives for the same bytes;
// or nullptr, leaving the line to the byte-at-a-time way, when the line
// does not end before end, holds a byte that is not text, or a number of
// more than kQuickDigits digits.
inline const char* ReadWholeLine(const char* p, const char* const end, MapLineResult& line)
{
    int count = 0;
    while (count < 3) {
        if (p == end)
            return nullptr;
        if (IsDigit(*p)) {
            if (!ReadNumber(p, end, line.values[static_cast<std::size_t>(count++)]))
                return nullptr;
        } else if (*p == '\r' || *p == '\n') {
            line = MapLineResult{}; // fewer than three numbers: 0 0 0
            return p;
        } else if (IsNotText(*p)) {
            return nullptr;
        } else {
            ++p;
        }
    }
    // After the third number only the line's end counts.
    for (; p != end; ++p) {
        if (static_cast<unsigned char>(*p) >= 0x20)
            continue;
        if (*p == '\r' || *p == '\n') {
            line.outcome = MapLineOutcome::ThreeNumbers;
            return p;
        }
        if (IsNotText(*p))
            return nullptr;
    }
    return nullptr;
}

} // namespace sfumatrix::quick_lines
