/*
 * Scans a .map line byte by byte into at most three numbers and classifies the line when it ends,
 * resetting the scanner for the next line.
 */
#include "map_line_parser.h"

namespace sfumatrix {

void MapLineScanner::add(std::string_view bytes)
{
    for (char c : bytes) {
        // Once three numbers are complete, the remaining bytes are not read.
        if (completed_ == 3)
            return;
        add(c);
    }
}

void MapLineScanner::storeNumber()
{
    // A number with too many digits still counts as one of the three, but it makes the whole line
    // unreadable.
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
    // Tested first, so a line holding only one oversized number is FewerThanThree rather than
    // Unreadable.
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
