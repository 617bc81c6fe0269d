// Tests that Ultra Fractal, Kalles Fraktaler and Mandelbulber files are each claimed by one reader at most, by content.

#include "kalles_fraktaler.h"
#include "mandelbulber.h"
#include "ultra_fractal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sfumatrix::formats {
namespace {

enum class Kind { UltraFractal, KallesFraktaler, Mandelbulber, None };

struct SniffCase {
    const char* what;
    std::string head;
    Kind kind;
};

// Ultra Fractal and Mandelbulber share the .gradient extension; each file
// must be claimed by one reader at most, by its content.
const std::vector<SniffCase> kCases = {
    {"Ultra Fractal entry", "tramonto {\ngradient:\n  index=0 color=0\n}\n", Kind::UltraFractal},
    {"Ultra Fractal after comments", "; tavolozze\r\n\r\nalba { ; prima\r\ngradient:\r\n", Kind::UltraFractal},
    {"Kalles Fraktaler palette", "Colors: 0,0,0,255,255,255,\r\nSmooth: 1\r\n", Kind::KallesFraktaler},
    {"Kalles Fraktaler location", "Re: -0.75\r\nIm: 0\r\nZoom: 1\r\nColors: 1,2,3,4,5,6\r\n",
     Kind::KallesFraktaler},
    {"Mandelbulber settings", "# Mandelbulber settings file\n# version 2.34\n[main_parameters]\n",
     Kind::Mandelbulber},
    {"Mandelbulber stop list", "0 fd6029 999 698403;\n", Kind::Mandelbulber},
    {"Mandelbulber's one line", "[gradient] 0 fd6029 999 698403", Kind::Mandelbulber},
    {"Mandelbulber parameter first", "mat1_surface_color_gradient 0 ff0000;\n", Kind::Mandelbulber},
    {"GIMP gradient", "GIMP Gradient\nName: x\n1\n", Kind::None},
    {"GIMP palette", "GIMP Palette\nName: x\n", Kind::None},
    {"Kalles Fraktaler keys without colours", "Re: 0\r\nIm: 0\r\n", Kind::None},
    {"a comment alone", "; nulla\n# nulla\n", Kind::None},
    {"empty", "", Kind::None},
    // What each format's head allows, crossed with the others'.
    {"a Kalles Fraktaler key opening a brace", "Colors: 0 e{\n", Kind::KallesFraktaler},
    {"a Mandelbulber comment ending in a brace", "# Mandelbulber {\n[main_parameters]\n", Kind::Mandelbulber},
    {"a stop list ending in a brace", "0 ff0000 {\n", Kind::UltraFractal},
    {"a brace in a key's name", "x{;:\nColors: 1,2,3\n", Kind::UltraFractal},
};

TEST(FractalGradientSniffing, EachFileLooksLikeOneFormatAtMost)
{
    for (const SniffCase& c : kCases) {
        EXPECT_EQ(LooksLikeUltraFractal(c.head), c.kind == Kind::UltraFractal) << c.what;
        EXPECT_EQ(LooksLikeKallesFraktaler(c.head), c.kind == Kind::KallesFraktaler) << c.what;
        EXPECT_EQ(LooksLikeMandelbulber(c.head), c.kind == Kind::Mandelbulber) << c.what;
    }
}

} // namespace
} // namespace sfumatrix::formats
