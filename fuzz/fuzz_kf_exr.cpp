// A picture in Kalles Fraktaler's EXR layout from raw bytes: refused with a
// reason naming the file, or read whole, its channels the picture's size and
// its counts as the reader promises; then coloured with KF's preset.

#include "colouring.h"
#include "kf_exr.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

using namespace sfumatrix;

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz_kf_exr: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string name = "prova.exr";
    const exr::ReadResult r
        = exr::ReadKfExrBytes(std::span<const std::byte>(reinterpret_cast<const std::byte*>(data), size), name);
    if (!r.picture) {
        if (r.reason.find(name) == std::string::npos)
            Fail("a refusal that does not name the file");
        return 0;
    }
    if (!r.reason.empty())
        Fail("a picture with a reason");
    const exr::KfPicture& p = *r.picture;
    const std::size_t pixels = p.pixels();
    if (p.width < 1 || p.height < 1 || static_cast<std::int64_t>(pixels) > exr::kMostPixels)
        Fail("a picture of an impossible size");
    if (p.escape.size() != pixels || p.fraction.size() != pixels)
        Fail("counts or fractions not one per pixel");
    for (const auto* v : {&p.phase, &p.dex, &p.dey})
        if (!v->empty() && v->size() != pixels)
            Fail("an optional channel not one per pixel");
    for (std::size_t i = 0; i < pixels; ++i) {
        const float f = p.fraction[i];
        if (!(f >= 0.0f && f <= 1.0f))
            Fail("a fraction outside 0..1");
        if (p.escape[i] == 0 && f != 0.0f)
            Fail("a fraction inside");
    }

    // The first rows through KF's colouring, with the phase where there is one.
    colouring::Model m = colouring::KfPreset();
    m.phaseStrength = 50.0;
    colouring::Counts counts = p.counts();
    counts.height = std::min(counts.height, std::max(1, 4096 / counts.width));
    const std::size_t shown = counts.pixels();
    counts.escape = counts.escape.first(std::min(shown, counts.escape.size()));
    counts.fraction = counts.fraction.first(std::min(shown, counts.fraction.size()));
    counts.phase = counts.phase.first(std::min(shown, counts.phase.size()));
    std::vector<colouring::Rgb> out(shown);
    colouring::ColourImage(m, colouring::MapPalette(MapTableType{}, colouring::Table::kf), counts,
                           colouring::ImageData::Measure(m, counts), out, 1);
    for (colouring::Rgb c : out)
        if (c > 0xFFFFFFu)
            Fail("a pixel beyond 0x00RRGGBB");
    return 0;
}
