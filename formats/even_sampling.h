#pragma once

#include <cstdint>

namespace sfumatrix::formats {

// Which of `count` evenly laid out items (columns of an image, colours of a
// palette) map entry `entry` (1..256) takes, numbered from 0: the item
// nearest to (entry - 1) * (count - 1) / 255, so entry 1 takes the first item
// and entry 256 the last. The quotient's denominator 255 is odd, so it never
// falls exactly half-way between two items and "nearest" needs no tie rule.
constexpr std::int64_t SampledItem(int entry, std::int64_t count)
{
    return ((entry - 1) * (count - 1) + 127) / 255;
}

} // namespace sfumatrix::formats
