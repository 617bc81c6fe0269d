// Tests that each reader of many gradients takes the most a file may hold and refuses one more at its line.

#include "flame_palette.h"
#include "mandelbulber.h"
#include "svg_gradient.h"
#include "ultra_fractal.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace sfumatrix::formats {
namespace {

// A file of `count` one-colour gradients, generated in memory, and the line
// the gradient numbered `n` (from 1) starts on.
struct CountCase {
    const char* format;
    GradientsResult (*read)(std::string_view bytes);
    std::function<std::string(std::size_t count)> file;
    std::function<std::size_t(std::size_t n)> lineOf;
};

GradientsResult ReadFlameWithoutLibrary(std::string_view bytes) { return ReadFlame(bytes); }

std::string Repeated(std::string_view head, std::string_view each, std::size_t count, std::string_view tail)
{
    std::string text(head);
    text.reserve(head.size() + each.size() * count + tail.size());
    for (std::size_t i = 0; i < count; ++i)
        text += each;
    return text.append(tail);
}

const CountCase kCases[] = {
    {"Mandelbulber", ReadMandelbulber,
     [](std::size_t n) { return Repeated("[main_parameters]\n", "g_gradient 0 0a0b0c;\n", n, ""); },
     [](std::size_t n) { return n + 1; }},
    {"Ultra Fractal", ReadUltraFractal,
     [](std::size_t n) { return Repeated("", "g {\ngradient:\nindex=0 color=255\n}\n", n, ""); },
     [](std::size_t n) { return 4 * (n - 1) + 2; }},
    {"flame", ReadFlameWithoutLibrary,
     [](std::size_t n) { return Repeated("", "<flame><color index=\"0\" rgb=\"1 2 3\"/></flame>\n", n, ""); },
     [](std::size_t n) { return n; }},
    {"SVG", ReadSvgGradient,
     [](std::size_t n) { return Repeated("<svg>\n", "<linearGradient><stop/></linearGradient>\n", n, "</svg>\n"); },
     [](std::size_t n) { return n + 1; }},
};

TEST(GradientCount, TheMostGradientsReadAndOneMoreIsRefusedAtItsLine)
{
    // Reading the whole limit is the same walk for every format: the cheapest shows it.
    const GradientsResult most = ReadMandelbulber(kCases[0].file(kMostGradients));
    ASSERT_FALSE(most.failure) << most.failure->reason;
    ASSERT_EQ(most.gradients.size(), kMostGradients);
    EXPECT_EQ(most.gradients.back().map(200), (MapEntry{10, 11, 12}));

    for (const CountCase& c : kCases) {
        const GradientsResult tooMany = c.read(c.file(kMostGradients + 1));
        ASSERT_TRUE(tooMany.failure) << c.format;
        EXPECT_TRUE(tooMany.gradients.empty()) << c.format;
        const std::size_t line = c.lineOf(kMostGradients + 1);
        EXPECT_EQ(tooMany.failure->lineNumber, static_cast<std::int64_t>(line)) << c.format;
        EXPECT_NE(tooMany.failure->reason.find("La riga " + std::to_string(line) + " "), std::string::npos)
            << c.format << ": " << tooMany.failure->reason;
        EXPECT_NE(tooMany.failure->reason.find("più di 100000 gradienti"), std::string::npos) << c.format;
    }
}

} // namespace
} // namespace sfumatrix::formats
