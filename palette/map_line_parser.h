#pragma once

#include "core_text.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace sfumatrix {

// Reading one line of a .map file: only the first three numbers count, a
// number being a run of the digits 0-9; every other byte separates numbers.

enum class MapLineOutcome {
    ThreeNumbers,   // values hold the first three numbers, in order
    FewerThanThree, // the caller keeps the values it had set (and warns)
    Unreadable,     // a number too long to read as any number: all three are -1
};

struct MapLineResult {
    MapLineOutcome outcome = MapLineOutcome::FewerThanThree;
    std::array<std::int64_t, 3> values{};
};

// Values are whole numbers of any size; above this they are held at it (they
// are far beyond any colour component, so the caller refuses them anyway).
inline constexpr std::int64_t kNumberCeiling = 1'000'000'000'000'000'000;
// A run of more significant digits than any numeric type can hold does not
// read as a number.
inline constexpr int kMaxSignificantDigits = 308;

// Scans a line a byte at a time, so a line of any length takes constant
// memory and linear time; once three numbers are complete the rest of the
// line is not looked at.
class MapLineScanner {
public:
    void add(char c)
    {
        if (completed_ == 3)
            return;
        if (c >= '0' && c <= '9')
            addDigit(c - '0');
        else
            completeNumber();
    }
    void add(std::string_view bytes);
    // Three numbers are complete: the rest of the line does not count.
    bool complete() const { return completed_ == 3; }
    // Ends the line: its result, and the scanner is ready for the next line.
    MapLineResult finish();

private:
    void addDigit(int digit)
    {
        inNumber_ = true;
        if (significantDigits_ == 0 && digit == 0)
            return; // leading zeros do not count
        ++significantDigits_;
        // Held at the ceiling without ever computing past it: value_ * 10
        // would overflow 64 bits long before a number of 308 digits ends.
        if (value_ > (kNumberCeiling - digit) / 10)
            value_ = kNumberCeiling;
        else
            value_ = value_ * 10 + digit;
    }
    void completeNumber()
    {
        if (inNumber_)
            storeNumber();
    }
    void storeNumber();

    int completed_ = 0;
    bool inNumber_ = false;
    int significantDigits_ = 0;
    std::int64_t value_ = 0;
    bool unreadable_ = false;
    std::array<std::int64_t, 3> numbers_{};
};

// The whole line at once, without its line end.
MapLineResult ParseMapLine(std::string_view line);

// The warning shown for a line with fewer than three numbers.
inline constexpr std::string_view kFewerThanThreeWarning
    = QT_TRANSLATE_NOOP("palette", "Problema di caricamento del file *.map : il programma cercherà comunque di "
                                   "caricare il file *.map, che probabilmente contiene righe vuote.");
// The message shown for a line whose numbers do not read.
inline constexpr std::string_view kUnreadableLineMessage
    = QT_TRANSLATE_NOOP("palette", "Errore di caricamento del file *.map");

} // namespace sfumatrix
