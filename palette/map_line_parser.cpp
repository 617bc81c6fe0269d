#include "map_line_parser.h"

namespace sfumatrix {

void MapLineScanner::add(char c)
{
    if (completed_ == 3)
        return;
    if (c >= '0' && c <= '9') {
        inNumber_ = true;
        const int digit = c - '0';
        if (significantDigits_ == 0 && digit == 0)
            return; // leading zeros do not count
        ++significantDigits_;
        // Held at the ceiling without ever computing past it: value_ * 10
        // would overflow 64 bits long before a number of 308 digits ends.
        if (value_ > (kNumberCeiling - digit) / 10)
            value_ = kNumberCeiling;
        else
            value_ = value_ * 10 + digit;
        return;
    }
    completeNumber();
}

void MapLineScanner::add(std::string_view bytes)
{
    for (char c : bytes) {
        if (completed_ == 3)
            return;
        add(c);
    }
}

void MapLineScanner::completeNumber()
{
    if (!inNumber_)
        return;
    if (significantDigits_ > kMaxSignificantDigits)
        unreadable_ = true;
    numbers_[static_cast<std::size_t>(completed_)] = value_;
    ++completed_;
    inNumber_ = false;
    significantDigits_ = 0;
    value_ = 0;
}

MapLineResult MapLineScanner::finish()
{
    completeNumber(); // a number running to the end of the line ends there
    MapLineResult result;
    if (completed_ < 3)
        result.outcome = MapLineOutcome::FewerThanThree;
    else if (unreadable_) {
        result.outcome = MapLineOutcome::Unreadable;
        result.values = {-1, -1, -1};
    } else {
        result.outcome = MapLineOutcome::ThreeNumbers;
        result.values = numbers_;
    }
    *this = MapLineScanner{};
    return result;
}

MapLineResult ParseMapLine(std::string_view line)
{
    MapLineScanner scanner;
    scanner.add(line);
    return scanner.finish();
}

} // namespace sfumatrix
