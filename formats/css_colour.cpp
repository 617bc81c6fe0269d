#include "css_colour.h"

#include "text_scan.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace sfumatrix::formats {

namespace {

struct NamedColour {
    std::string_view name;
    std::uint32_t rgb;
};

// The named colours of CSS, in alphabetical order.
constexpr std::array<NamedColour, 148> kNamedColours = {{
    {"aliceblue", 0xf0f8ff}, {"antiquewhite", 0xfaebd7}, {"aqua", 0x00ffff},
    {"aquamarine", 0x7fffd4}, {"azure", 0xf0ffff}, {"beige", 0xf5f5dc},
    {"bisque", 0xffe4c4}, {"black", 0x000000}, {"blanchedalmond", 0xffebcd},
    {"blue", 0x0000ff}, {"blueviolet", 0x8a2be2}, {"brown", 0xa52a2a},
    {"burlywood", 0xdeb887}, {"cadetblue", 0x5f9ea0}, {"chartreuse", 0x7fff00},
    {"chocolate", 0xd2691e}, {"coral", 0xff7f50}, {"cornflowerblue", 0x6495ed},
    {"cornsilk", 0xfff8dc}, {"crimson", 0xdc143c}, {"cyan", 0x00ffff},
    {"darkblue", 0x00008b}, {"darkcyan", 0x008b8b}, {"darkgoldenrod", 0xb8860b},
    {"darkgray", 0xa9a9a9}, {"darkgreen", 0x006400}, {"darkgrey", 0xa9a9a9},
    {"darkkhaki", 0xbdb76b}, {"darkmagenta", 0x8b008b}, {"darkolivegreen", 0x556b2f},
    {"darkorange", 0xff8c00}, {"darkorchid", 0x9932cc}, {"darkred", 0x8b0000},
    {"darksalmon", 0xe9967a}, {"darkseagreen", 0x8fbc8f}, {"darkslateblue", 0x483d8b},
    {"darkslategray", 0x2f4f4f}, {"darkslategrey", 0x2f4f4f}, {"darkturquoise", 0x00ced1},
    {"darkviolet", 0x9400d3}, {"deeppink", 0xff1493}, {"deepskyblue", 0x00bfff},
    {"dimgray", 0x696969}, {"dimgrey", 0x696969}, {"dodgerblue", 0x1e90ff},
    {"firebrick", 0xb22222}, {"floralwhite", 0xfffaf0}, {"forestgreen", 0x228b22},
    {"fuchsia", 0xff00ff}, {"gainsboro", 0xdcdcdc}, {"ghostwhite", 0xf8f8ff},
    {"gold", 0xffd700}, {"goldenrod", 0xdaa520}, {"gray", 0x808080},
    {"green", 0x008000}, {"greenyellow", 0xadff2f}, {"grey", 0x808080},
    {"honeydew", 0xf0fff0}, {"hotpink", 0xff69b4}, {"indianred", 0xcd5c5c},
    {"indigo", 0x4b0082}, {"ivory", 0xfffff0}, {"khaki", 0xf0e68c},
    {"lavender", 0xe6e6fa}, {"lavenderblush", 0xfff0f5}, {"lawngreen", 0x7cfc00},
    {"lemonchiffon", 0xfffacd}, {"lightblue", 0xadd8e6}, {"lightcoral", 0xf08080},
    {"lightcyan", 0xe0ffff}, {"lightgoldenrodyellow", 0xfafad2}, {"lightgray", 0xd3d3d3},
    {"lightgreen", 0x90ee90}, {"lightgrey", 0xd3d3d3}, {"lightpink", 0xffb6c1},
    {"lightsalmon", 0xffa07a}, {"lightseagreen", 0x20b2aa}, {"lightskyblue", 0x87cefa},
    {"lightslategray", 0x778899}, {"lightslategrey", 0x778899}, {"lightsteelblue", 0xb0c4de},
    {"lightyellow", 0xffffe0}, {"lime", 0x00ff00}, {"limegreen", 0x32cd32},
    {"linen", 0xfaf0e6}, {"magenta", 0xff00ff}, {"maroon", 0x800000},
    {"mediumaquamarine", 0x66cdaa}, {"mediumblue", 0x0000cd}, {"mediumorchid", 0xba55d3},
    {"mediumpurple", 0x9370db}, {"mediumseagreen", 0x3cb371}, {"mediumslateblue", 0x7b68ee},
    {"mediumspringgreen", 0x00fa9a}, {"mediumturquoise", 0x48d1cc}, {"mediumvioletred", 0xc71585},
    {"midnightblue", 0x191970}, {"mintcream", 0xf5fffa}, {"mistyrose", 0xffe4e1},
    {"moccasin", 0xffe4b5}, {"navajowhite", 0xffdead}, {"navy", 0x000080},
    {"oldlace", 0xfdf5e6}, {"olive", 0x808000}, {"olivedrab", 0x6b8e23},
    {"orange", 0xffa500}, {"orangered", 0xff4500}, {"orchid", 0xda70d6},
    {"palegoldenrod", 0xeee8aa}, {"palegreen", 0x98fb98}, {"paleturquoise", 0xafeeee},
    {"palevioletred", 0xdb7093}, {"papayawhip", 0xffefd5}, {"peachpuff", 0xffdab9},
    {"peru", 0xcd853f}, {"pink", 0xffc0cb}, {"plum", 0xdda0dd},
    {"powderblue", 0xb0e0e6}, {"purple", 0x800080}, {"rebeccapurple", 0x663399},
    {"red", 0xff0000}, {"rosybrown", 0xbc8f8f}, {"royalblue", 0x4169e1},
    {"saddlebrown", 0x8b4513}, {"salmon", 0xfa8072}, {"sandybrown", 0xf4a460},
    {"seagreen", 0x2e8b57}, {"seashell", 0xfff5ee}, {"sienna", 0xa0522d},
    {"silver", 0xc0c0c0}, {"skyblue", 0x87ceeb}, {"slateblue", 0x6a5acd},
    {"slategray", 0x708090}, {"slategrey", 0x708090}, {"snow", 0xfffafa},
    {"springgreen", 0x00ff7f}, {"steelblue", 0x4682b4}, {"tan", 0xd2b48c},
    {"teal", 0x008080}, {"thistle", 0xd8bfd8}, {"tomato", 0xff6347},
    {"turquoise", 0x40e0d0}, {"violet", 0xee82ee}, {"wheat", 0xf5deb3},
    {"white", 0xffffff}, {"whitesmoke", 0xf5f5f5}, {"yellow", 0xffff00},
    {"yellowgreen", 0x9acd32},
}};

static_assert(std::is_sorted(kNamedColours.begin(), kNamedColours.end(),
                             [](const NamedColour& a, const NamedColour& b) { return a.name < b.name; }),
              "the named colours are looked up by halving");



std::string Lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

RgbColour FromPacked(std::uint32_t rgb)
{
    return {static_cast<double>((rgb >> 16) & 0xff), static_cast<double>((rgb >> 8) & 0xff),
            static_cast<double>(rgb & 0xff)};
}


std::optional<RgbColour> HexColour(std::string_view digits) // lower case, past the '#'
{
    for (char c : digits)
        if (HexValue(c) < 0)
            return std::nullopt;
    auto at = [&](std::size_t i) { return HexValue(digits[i]); };
    if (digits.size() == 3 || digits.size() == 4)
        return RgbColour{at(0) * 17.0, at(1) * 17.0, at(2) * 17.0};
    if (digits.size() == 6 || digits.size() == 8)
        return RgbColour{at(0) * 16.0 + at(1), at(2) * 16.0 + at(3), at(4) * 16.0 + at(5)};
    return std::nullopt;
}

// A number with an optional unit after it ("50%", "120deg", "0.5").
struct Dimension {
    double value = 0;
    std::string_view unit;
};

std::optional<Dimension> DimensionOf(std::string_view token)
{
    if (token.starts_with('+'))
        token.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (token.empty() || error != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return Dimension{value, token.substr(static_cast<std::size_t>(end - token.data()))};
}

// The arguments of a colour function: separated by commas, or by blanks with
// the alpha after a '/'. Only the first three count.
std::optional<std::vector<std::string_view>> Arguments(std::string_view inside)
{
    std::vector<std::string_view> arguments;
    const bool commas = inside.find(',') != std::string_view::npos;
    std::size_t i = 0;
    while (i <= inside.size()) {
        while (i < inside.size() && IsSpace(inside[i]))
            ++i;
        if (i == inside.size())
            break;
        if (!commas && inside[i] == '/') { // the alpha follows: ignored
            if (arguments.size() != 3)
                return std::nullopt;
            break;
        }
        std::size_t end = i;
        while (end < inside.size() && (commas ? inside[end] != ',' : !IsSpace(inside[end]) && inside[end] != '/'))
            ++end;
        const std::string_view argument = TrimSpace(inside.substr(i, end - i));
        if (argument.empty())
            return std::nullopt;
        arguments.push_back(argument);
        i = commas && end < inside.size() ? end + 1 : end;
        if (commas && end < inside.size() && TrimSpace(inside.substr(i)).empty())
            return std::nullopt; // a trailing comma
    }
    if (arguments.size() != 3 && arguments.size() != 4)
        return std::nullopt;
    return arguments;
}

std::optional<RgbColour> RgbFunction(const std::vector<std::string_view>& arguments)
{
    std::array<double, 3> channels{};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<Dimension> d = DimensionOf(arguments[i]);
        if (!d || (d->unit != "" && d->unit != "%"))
            return std::nullopt;
        channels[i] = std::clamp(d->unit == "%" ? d->value * 255.0 / 100.0 : d->value, 0.0, 255.0);
    }
    return RgbColour{channels[0], channels[1], channels[2]};
}

double HueChannel(double p, double q, double t)
{
    if (t < 0.0)
        t += 1.0;
    if (t > 1.0)
        t -= 1.0;
    if (t < 1.0 / 6.0)
        return p + (q - p) * 6.0 * t;
    if (t < 1.0 / 2.0)
        return q;
    if (t < 2.0 / 3.0)
        return p + (q - p) * (2.0 / 3.0 - t) * 6.0;
    return p;
}

std::optional<RgbColour> HslFunction(const std::vector<std::string_view>& arguments)
{
    const std::optional<Dimension> hue = DimensionOf(arguments[0]);
    if (!hue)
        return std::nullopt;
    const std::string unit = Lower(hue->unit);
    double turns = 0;
    if (unit.empty() || unit == "deg")
        turns = hue->value / 360.0;
    else if (unit == "grad")
        turns = hue->value / 400.0;
    else if (unit == "rad")
        turns = hue->value / (2.0 * std::numbers::pi);
    else if (unit == "turn")
        turns = hue->value;
    else
        return std::nullopt;
    turns -= std::floor(turns);
    std::array<double, 2> fractions{};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::optional<Dimension> d = DimensionOf(arguments[i + 1]);
        if (!d || (d->unit != "" && d->unit != "%"))
            return std::nullopt;
        fractions[i] = std::clamp(d->value / 100.0, 0.0, 1.0);
    }
    const double s = fractions[0];
    const double l = fractions[1];
    const double q = l <= 0.5 ? l * (1.0 + s) : l + s - l * s;
    const double p = 2.0 * l - q;
    return RgbColour{255.0 * HueChannel(p, q, turns + 1.0 / 3.0), 255.0 * HueChannel(p, q, turns),
                     255.0 * HueChannel(p, q, turns - 1.0 / 3.0)};
}

} // namespace

std::optional<CssColour> ParseCssColour(std::string_view text)
{
    const std::string value = Lower(TrimSpace(text));
    if (value == "currentcolor")
        return CssColour{{}, true};
    if (value.starts_with('#')) {
        const std::optional<RgbColour> rgb = HexColour(std::string_view(value).substr(1));
        return rgb ? std::optional<CssColour>(CssColour{*rgb}) : std::nullopt;
    }
    const auto named = std::lower_bound(kNamedColours.begin(), kNamedColours.end(), value,
                                        [](const NamedColour& c, const std::string& v) { return c.name < v; });
    if (named != kNamedColours.end() && named->name == value)
        return CssColour{FromPacked(named->rgb)};
    const std::size_t open = value.find('(');
    if (open == std::string::npos || !value.ends_with(')'))
        return std::nullopt;
    const std::string_view function = TrimSpace(std::string_view(value).substr(0, open));
    const std::optional<std::vector<std::string_view>> arguments
        = Arguments(std::string_view(value).substr(open + 1, value.size() - open - 2));
    if (!arguments)
        return std::nullopt;
    std::optional<RgbColour> rgb;
    if (function == "rgb" || function == "rgba")
        rgb = RgbFunction(*arguments);
    else if (function == "hsl" || function == "hsla")
        rgb = HslFunction(*arguments);
    return rgb ? std::optional<CssColour>(CssColour{*rgb}) : std::nullopt;
}

} // namespace sfumatrix::formats
