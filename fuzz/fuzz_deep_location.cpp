// A deep-zoom location from raw bytes (Re, Im, Zoom and Iterations, one a
// line): whatever comes in is refused with a reason, or gives decimals MPFR
// reads to their last character, within the bounds, whose size the reader
// told right.

#include "location.h"
#include "shown_text.h"

#include <mpfr.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace sfumatrix;
using namespace sfumatrix::deepzoom;

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz_deep_location: %s\n", what);
    std::abort();
}

// The decimal in MPFR, read to its end, and its shape against its value.
void CheckDecimal(const std::string& text)
{
    const auto shape = ReadDecimalShape(text);
    if (!shape)
        Fail("an accepted decimal whose shape is not read");
    mpfr_t x, low, high;
    mpfr_inits2(128, x, low, high, static_cast<mpfr_ptr>(nullptr));
    char* end = nullptr;
    mpfr_strtofr(x, text.c_str(), &end, 10, MPFR_RNDN);
    if (end != text.c_str() + text.size())
        Fail("an accepted decimal MPFR does not read to its end");
    // Below about 1e-300000000 MPFR's exponent range ends and a centre reads
    // as 0, which it is to any precision the zoom allows.
    const bool inRange = shape->zero || (shape->power > -300000000 && shape->power < 300000000);
    if (inRange
        && (shape->zero != (mpfr_zero_p(x) != 0) || (!shape->zero && shape->negative != (mpfr_sgn(x) < 0))))
        Fail("a decimal's sign or zero told wrong");
    if (!shape->zero && shape->power > -1000 && shape->power < 1000) {
        // 10^power <= |x| < 10^(power + 1), checked at 128 bits away from the edges.
        mpfr_abs(x, x, MPFR_RNDN);
        mpfr_set_si(low, shape->power, MPFR_RNDN);
        mpfr_exp10(low, low, MPFR_RNDD);
        mpfr_set_si(high, shape->power + 1, MPFR_RNDN);
        mpfr_exp10(high, high, MPFR_RNDU);
        mpfr_nextbelow(low);
        mpfr_nextabove(high);
        if (mpfr_less_p(x, low) || mpfr_greater_p(x, high))
            Fail("a decimal's power of ten told wrong");
    }
    mpfr_clears(x, low, high, static_cast<mpfr_ptr>(nullptr));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string_view fields[4];
    for (std::string_view& field : fields) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        field = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    const LocationResult r = ReadLocation(fields[0], fields[1], fields[2], fields[3]);
    if (!r.location) {
        if (r.reason.empty())
            Fail("neither a location nor a reason");
        if (!i18n::IsShownAsIs(r.reason))
            Fail("a refusal shows the input's bytes unescaped");
        return 0;
    }
    if (!r.reason.empty())
        Fail("a location with a reason");
    const Location& l = *r.location;
    if (l.iterations < 1 || l.iterations > kMostIterations)
        Fail("iterations out of bounds");
    if (l.zoomPower >= kDeepestZoomPower || l.zoomPower < kShallowestZoomPower)
        Fail("zoom out of bounds");
    for (const std::string* t : {&l.re, &l.im, &l.zoom})
        CheckDecimal(*t);
    const long bits = PrecisionBits(l, kLargestSide);
    if (bits < 64 || bits > 400000)
        Fail("precision out of bounds");
    return 0;
}
