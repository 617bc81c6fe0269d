// Small texts the format tests build their files from.
#pragma once

#include <string>
#include <string_view>

namespace sfumatrix::formats {

inline std::string Repeated(std::string_view piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// An SVG document holding `body`, on lines of its own from line 3.
inline std::string Svg(std::string_view body, std::string_view svgAttributes = "")
{
    return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
           "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        + std::string(svgAttributes) + ">\n" + std::string(body) + "\n</svg>\n";
}

// A flame palette's 256 colours: red, orange, then 254 times (1, 2, 3);
// whitespace in odd places.
inline const std::string kHexRgb = "F F0000\n  FF8000" + Repeated("010203 ", 254);

} // namespace sfumatrix::formats
