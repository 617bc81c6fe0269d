// A .kfr file's colour settings from raw bytes: whatever comes in is refused
// with a reason placed at its line, or gives a model within KF's bounds whose
// colouring of a few counts stays within 0x00RRGGBB.

#include "colouring.h"
#include "kfr_settings.h"
#include "shown_text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace sfumatrix;
using namespace sfumatrix::colouring;

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz_kfr_settings: %s\n", what);
    std::abort();
}

void CheckRefusal(const KfrResult& r)
{
    if (r.reason.empty())
        Fail("neither settings nor a reason");
    if (!i18n::IsShownAsIs(r.reason))
        Fail("a refusal shows a file's bytes unescaped");
    constexpr std::string_view kLine = "La riga ";
    std::int64_t line = 0;
    if (r.reason.starts_with(kLine))
        for (std::size_t i = kLine.size(); i < r.reason.size() && r.reason[i] >= '0' && r.reason[i] <= '9'; ++i)
            line = line * 10 + (r.reason[i] - '0');
    if (line != r.lineNumber)
        Fail("a refusal is placed at another line than the one it names");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const KfrResult r = ReadKfrColouring(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!r.settings) {
        CheckRefusal(r);
        return 0;
    }
    if (!r.reason.empty())
        Fail("settings with a reason");
    const Model& m = r.settings->model;
    if (!(m.iterationsPerUnit > 0.0) || !std::isfinite(m.iterationsPerUnit))
        Fail("IterDiv not above 0");
    if (m.offset < 0.0 || m.offset > 1023.0 || m.offset != std::floor(m.offset))
        Fail("ColorOffset outside 0..1023");
    if (!std::isfinite(m.phaseStrength) || m.interior > 0xFFFFFFu)
        Fail("phase strength or interior colour out of bounds");
    const std::size_t keys = r.settings->keys.size();
    if (keys != 0 && (keys < 2 || keys > 1024))
        Fail("key colours outside 2..1024");

    // A few counts through the model, with large, small and missing values.
    const std::vector<std::uint32_t> escape = {0, 1, 2, 1000, 4000000000u, 77};
    const std::vector<float> fraction = {0.0f, 0.5f, 1.0f, 0.999f, 0.25f, 0.0f};
    const std::vector<float> phase = {0.0f, 0.1f, 0.9f, 0.5f, 0.99f, 0.0f};
    const Counts counts{3, 2, escape, fraction, {}, phase};
    const Palette palette = keys != 0 ? KeysPalette(r.settings->keys) : MapPalette(MapTableType{}, Table::kf);
    std::vector<Rgb> out(counts.pixels());
    ColourImage(m, palette, counts, ImageData::Measure(m, counts), out, 1);
    for (Rgb c : out)
        if (c > 0xFFFFFFu)
            Fail("a pixel beyond 0x00RRGGBB");
    return 0;
}
