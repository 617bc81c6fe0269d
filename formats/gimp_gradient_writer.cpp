#include "gimp_gradient_writer.h"

#include "eight_bit.h"

#include <charconv>
#include <stdexcept>

namespace sfumatrix::formats {

namespace {

// The shortest plain decimal that reads back as the same double.
std::string Decimal(double value)
{
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (error != std::errc())
        throw std::logic_error("a gradient number does not fit its buffer");
    return std::string(text, end);
}

double PlaceOf(int entry) { return (entry - 1) / 255.0; }

std::string ColourOf(const PositionedKey& key)
{
    std::string text;
    for (std::int16_t c : {key.R, key.G, key.B})
        text += Decimal(EightBit(c) / 255.0) + ' ';
    return text + '1'; // opaque
}

} // namespace

std::string GimpGradientText(std::span<const PositionedKey> keys, std::string_view name)
{
    if (!ArePositionsValid(keys))
        throw std::invalid_argument("a gradient needs a valid positioned key list");
    std::string text = "GIMP Gradient\nName: ";
    for (char c : name)
        text += (c == '\n' || c == '\r') ? ' ' : c; // a name is one line
    text += '\n' + std::to_string(keys.size() - 1) + '\n';
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const double left = PlaceOf(keys[i].position);
        const double right = PlaceOf(keys[i + 1].position);
        text += Decimal(left) + ' ' + Decimal((left + right) / 2.0) + ' ' + Decimal(right) + ' ';
        text += ColourOf(keys[i]) + ' ' + ColourOf(keys[i + 1]) + " 0 0\n"; // linear, RGB
    }
    return text;
}

} // namespace sfumatrix::formats
