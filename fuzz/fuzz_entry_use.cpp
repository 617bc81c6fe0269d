// A use text from raw bytes: refused with a reason placed at its line, or
// 256 numbers from 0 up whose entry placement runs from 0 to 1 without
// stepping back, and equalises a map into 8-bit colours.

#include "entry_use_text.h"
#include "equalisation.h"
#include "shown_text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

using namespace sfumatrix;
using namespace sfumatrix::analysis;

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz_entry_use: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const EntryUseText read = ReadEntryUse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read.use) {
        if (read.reason.empty())
            Fail("neither a use nor a reason");
        if (!i18n::IsShownAsIs(read.reason))
            Fail("a refusal shows the text's bytes unescaped");
        return 0;
    }
    for (double u : *read.use)
        if (!std::isfinite(u) || u < 0.0)
            Fail("a use below 0 or not finite");
    for (bool cyclic : {false, true}) {
        const auto shares = TargetShares(cyclic, read.use);
        if (shares[0] != 0.0)
            Fail("entry 1 not at the start");
        for (std::size_t k = 1; k < shares.size(); ++k)
            if (!(shares[k] >= shares[k - 1]) || shares[k] > 1.0)
                Fail("the placement steps back or leaves the path");
    }
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map(k) = {static_cast<std::int16_t>(k - 1), static_cast<std::int16_t>(255 - k / 2), 80};
    const Equalised e = Equalise(map, {PathMeasure::colour, true, read.use});
    if (!e.map)
        Fail("a map with length refused");
    for (int k = 1; k <= kMapEntries; ++k) {
        const MapEntry& c = (*e.map)(k);
        if (c.R < 0 || c.R > 255 || c.G < 0 || c.G > 255 || c.B < 0 || c.B > 255)
            Fail("an entry outside 0..255");
    }
    return 0;
}
