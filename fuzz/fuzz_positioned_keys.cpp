// Positioned key lists ("R G B P [SPACE BLEND MIDPOINT]" lines) as the batch
// tool reads them: a list the reader accepts always generates, is written
// back as itself, and the fit of the generated map reproduces it exactly,
// with no more keys than the list had when its segments are all linear RGB.

#include "positioned_key_list.h"
#include "positioned_keys.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sfumatrix;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const PositionedKeyListResult read = ReadPositionedKeyList(text);
    if (read.failure) {
        if (read.failure->reason.empty())
            std::abort();
        return 0;
    }
    if (!ArePositionsValid(read.keys))
        std::abort();
    // Segment kinds are written back as they were read.
    const PositionedKeyListResult written = ReadPositionedKeyList(PositionedKeyListText(read.keys));
    if (written.failure || written.keys != read.keys)
        std::abort();
    const MapTableType map = GeneratePositionedMap(read.keys).map;
    const std::vector<PositionedKey> fitted = FitKeyColors(map, 0);
    // Linear keys may need more than keys of other kinds to give the same map.
    bool defaultKinds = true;
    for (const PositionedKey& key : read.keys)
        defaultKinds = defaultKinds && key.kind.isDefault();
    if ((defaultKinds && fitted.size() > read.keys.size()) || GeneratePositionedMap(fitted).map != map)
        std::abort();
    // Written out and read back, the fitted list is itself.
    const PositionedKeyListResult again = ReadPositionedKeyList(PositionedKeyListText(fitted));
    if (again.failure || again.keys != fitted)
        std::abort();
    return 0;
}
