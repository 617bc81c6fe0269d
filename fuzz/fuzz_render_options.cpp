// The numbers and colours of a render request and of a colour adjustment as
// typed on the command line: whatever the bytes, each reader either refuses
// them or gives a value within its bounds, and a value it gives reads back
// the same from its own plain spelling.

#include "option_text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace sfumatrix::fractal;

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz_render_options: %s\n", what);
    std::abort();
}

std::string Spelled(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (const auto s = ParseImageSize(text)) {
        if (s->width < 1 || s->height < 1 || s->width > kLargestSide || s->height > kLargestSide)
            Fail("size out of bounds");
        if (ParseImageSize(std::to_string(s->width) + 'x' + std::to_string(s->height)) != s)
            Fail("size does not read back");
    }
    if (const auto p = ParsePoint(text)) {
        if (!std::isfinite(p->re) || !std::isfinite(p->im) || std::fabs(p->re) > kFarthest
            || std::fabs(p->im) > kFarthest)
            Fail("point out of bounds");
        if (ParsePoint(Spelled(p->re) + ',' + Spelled(p->im)) != p)
            Fail("point does not read back");
    }
    if (const auto w = ParseViewWidth(text)) {
        if (!(*w > 0.0) || *w > kFarthest)
            Fail("width out of bounds");
        if (ParseViewWidth(Spelled(*w)) != w)
            Fail("width does not read back");
    }
    if (const auto d = ParseDecimal(text, -180, 180)) { // the bounds of adjust --hue
        if (!(*d >= -180 && *d <= 180))
            Fail("decimal out of bounds");
        if (ParseDecimal(Spelled(*d), -180, 180) != d)
            Fail("decimal does not read back");
    }
    if (const auto rgb = ParseRgb(text)) {
        if (*rgb > 0xFFFFFFu)
            Fail("colour beyond 0x00RRGGBB");
        if (ParseRgb(std::to_string(*rgb >> 16) + ',' + std::to_string(*rgb >> 8 & 0xFF) + ','
                     + std::to_string(*rgb & 0xFF))
            != rgb)
            Fail("colour does not read back");
    }
    if (const auto n = ParseWhole(text, 1, kMostIterations)) {
        if (*n < 1 || *n > static_cast<long long>(kMostIterations))
            Fail("count out of bounds");
        if (ParseWhole(std::to_string(*n), 1, kMostIterations) != n)
            Fail("count does not read back");
    }
    return 0;
}
