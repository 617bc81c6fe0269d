#include "option_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace sfumatrix::fractal {

namespace {

std::optional<double> ParseReal(std::string_view text)
{
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> ParseDecimal(std::string_view text, double first, double last)
{
    const auto value = ParseReal(text);
    if (!value || *value < first || *value > last)
        return std::nullopt;
    return value;
}

std::optional<long long> ParseWhole(std::string_view text, long long first, long long last)
{
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < first || value > last)
        return std::nullopt;
    return value;
}

std::optional<std::uint32_t> ParseRgb(std::string_view text)
{
    std::uint32_t rgb = 0;
    for (int part = 0; part < 3; ++part) {
        const std::size_t comma = part < 2 ? text.find(',') : text.size();
        if (comma == std::string_view::npos)
            return std::nullopt;
        const auto value = ParseWhole(text.substr(0, comma), 0, 255);
        if (!value)
            return std::nullopt;
        rgb = rgb << 8 | static_cast<std::uint32_t>(*value);
        text.remove_prefix(std::min(comma + 1, text.size()));
    }
    return rgb;
}

std::optional<ImageSize> ParseImageSize(std::string_view text)
{
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const auto width = ParseWhole(text.substr(0, cross), 1, kLargestSide);
    const auto height = ParseWhole(text.substr(cross + 1), 1, kLargestSide);
    if (!width || !height)
        return std::nullopt;
    return ImageSize{static_cast<int>(*width), static_cast<int>(*height)};
}

std::optional<Complex> ParsePoint(std::string_view text)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const auto re = ParseReal(text.substr(0, comma));
    const auto im = ParseReal(text.substr(comma + 1));
    if (!re || !im || std::fabs(*re) > kFarthest || std::fabs(*im) > kFarthest)
        return std::nullopt;
    return Complex{*re, *im};
}

std::optional<double> ParseViewWidth(std::string_view text)
{
    const auto width = ParseReal(text);
    if (!width || !(*width > 0.0) || *width > kFarthest)
        return std::nullopt;
    return width;
}

} // namespace sfumatrix::fractal
