// Tests that every CSS colour form SVG uses gives its channels, currentColor is left to the caller, and nothing else
// reads as a colour.

#include "css_colour.h"

#include <gtest/gtest.h>

#include <string>

namespace sfumatrix::formats {
namespace {

// Expected channels are doubles and are compared within 1e-9, so the parser must not round. Traced
// examples: 50% of 255 gives 127.5; rgb clamps 300 to 255 and -5 to 0 but keeps 128.5; hsl(120,
// 100%, 25%) puts the green channel at 2 × 0.25 × 255 = 127.5. Negative hues wrap, so -120 reads
// as 240 and gives blue. 200grad and 0.5turn are both 180 degrees, which gives cyan. Alpha,
// written as a fourth argument or after a slash, never changes the channels.
TEST(CssColour, EveryFormGivesItsChannels)
{
    const struct {
        const char* text;
        RgbColour rgb;
    } cases[] = {
        {"green", {0, 128, 0}}, // CSS's green, not X11's
        {" GREEN ", {0, 128, 0}},
        {"lime", {0, 255, 0}},
        {"aliceblue", {240, 248, 255}},
        {"rebeccapurple", {102, 51, 153}},
        {"yellowgreen", {154, 205, 50}},
        {"grey", {128, 128, 128}},
        {"#f80", {255, 136, 0}},
        {"#F80C", {255, 136, 0}},
        {"#FF8001", {255, 128, 1}},
        {"#ff800100", {255, 128, 1}},
        {"rgb(255, 128, 0)", {255, 128, 0}},
        {"RGB(100%, 50%, 0%)", {255, 127.5, 0}},
        {"rgb(10 20 30 / 0.5)", {10, 20, 30}},
        {"rgba(10,20,30,0.5)", {10, 20, 30}},
        {"rgb(300, -5, 128.5)", {255, 0, 128.5}},
        {"rgb(+1e1, 20%, .5)", {10, 51, 0.5}},
        {"hsl(120, 100%, 25%)", {0, 127.5, 0}},
        {"hsl(0.5turn 100% 50%)", {0, 255, 255}},
        {"hsla(240deg, 100%, 50%, 0.3)", {0, 0, 255}},
        {"hsl(-120, 100%, 50%)", {0, 0, 255}},
        {"hsl(200grad 100% 50%)", {0, 255, 255}},
        {"hsl(0, 0%, 100%)", {255, 255, 255}},
    };
    for (const auto& c : cases) {
        const std::optional<CssColour> colour = ParseCssColour(c.text);
        ASSERT_TRUE(colour) << c.text;
        // Names, hex and functional forms never set the currentColor flag. Only the keyword sets
        // it.
        EXPECT_FALSE(colour->isCurrentColour);
        EXPECT_NEAR(colour->rgb.r, c.rgb.r, 1e-9) << c.text;
        EXPECT_NEAR(colour->rgb.g, c.rgb.g, 1e-9) << c.text;
        EXPECT_NEAR(colour->rgb.b, c.rgb.b, 1e-9) << c.text;
    }
}

TEST(CssColour, CurrentColorIsLeftToTheCaller)
{
    // The keyword is matched in any case and after leading spaces, just as the names in the table
    // above are.
    for (const char* text : {"currentColor", "currentcolor", " CURRENTCOLOR"}) {
        const std::optional<CssColour> colour = ParseCssColour(text);
        ASSERT_TRUE(colour) << text;
        EXPECT_TRUE(colour->isCurrentColour);
    }
}

TEST(CssColour, AnythingElseIsNotAColour)
{
    // Each entry is refused. These include unknown names, hex of 2 or 5 digits, non-hex digits,
    // too few or too many arguments, an empty or trailing argument, a slash after only two
    // channels, units on rgb channels, an unclosed parenthesis, an unknown hue unit, other
    // functions, nan, keywords that are not colours, and url paint.
    for (const char* text : {"", "verde", "#12", "#12345", "#ggg", "rgb(1,2)", "rgb(1,2,3,4,5)", "rgb(1,,3)",
                             "rgb(1,2,3,)", "rgb(1 2 / 3)", "rgb(1px,2,3)", "rgb(1,2,3", "hsl(1x, 2%, 3%)",
                             "cmyk(1,2,3)", "rgb(nan, 1, 2)", "transparent", "inherit", "url(#g)"})
        EXPECT_FALSE(ParseCssColour(text)) << text;
}

} // namespace
} // namespace sfumatrix::formats
