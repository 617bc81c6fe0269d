// A .kfr file's location from raw bytes: refused with a reason shown safely,
// or a location within the bounds that, written back as a .kfr, reads as the
// same location to its last character.

#include "kfr_location.h"
#include "shown_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

using namespace sfumatrix;
using namespace sfumatrix::deepzoom;

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz_kfr_location: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const KfrLocationResult r = ReadKfrLocation(bytes);
    if (!r.location) {
        if (r.reason.empty())
            Fail("neither a location nor a reason");
        if (!i18n::IsShownAsIs(r.reason))
            Fail("a refusal shows the input's bytes unescaped");
        return 0;
    }
    const Location& l = r.location->location;
    if (l.iterations < 1 || l.iterations > kMostIterations)
        Fail("iterations out of bounds");
    if (l.zoomPower >= kDeepestZoomPower || l.zoomPower < kShallowestZoomPower)
        Fail("zoom out of bounds");
    const Location down = Downward(*r.location);
    if (!ReadLocation(down.re, down.im, down.zoom, std::to_string(down.iterations)).location)
        Fail("the downward location is refused");
    const KfrLocationText written = MakeKfrLocationText(*r.location);
    const KfrLocationResult again = ReadKfrLocation(written.text);
    if (!again.location)
        Fail("a written location is refused");
    const Location& a = again.location->location;
    if (a.re != l.re || a.im != l.im || a.zoom != l.zoom || a.iterations != l.iterations
        || again.location->imagPointsUp != r.location->imagPointsUp)
        Fail("a written location reads otherwise");
    return 0;
}
