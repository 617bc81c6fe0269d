#pragma once

// Key colours found back in a loaded map: its turning points, and the trace of
// them a load writes to FILE.TXT.

#include "palette_state.h"

#include <array>
#include <cstdint>
#include <string>

namespace sfumatrix {

// Direction of a channel from one entry to the next: +1, 0 or -1.
using Directions = std::array<std::int16_t, 3>;

// What the synthesis decided at one map entry: one line of FILE.TXT.
struct TraceRecord {
    MapEntry entry;
    Directions previous{};
    Directions current{};
    bool key = false;
};

struct SynthesisResult {
    // Key colours in map order, 2..256 of them: keys[0 .. keyCount-1].
    std::array<MapEntry, kMaxKeyColors> keys{};
    int keyCount = 0;
    std::array<TraceRecord, kMapEntries> trace{};
};

// Finds the turning points of a map: a key colour wherever at least one
// channel changes direction, plus entries 1 and 256; entry 2 is skipped when
// it equals entry 1, and entry 255 when it equals entry 256.
SynthesisResult SynthesizeKeyColors(const MapTableType& map);

// One trace line, without its line end:
// "129) 255-128-0 > 1 : 0   1 : 1   0 : 1 ***"
std::string TraceLine(int entry, const TraceRecord& record);

// FILE.TXT: the 256 trace lines, each ending with CR LF.
std::string TraceFileText(const SynthesisResult& synthesis);

inline constexpr const char* kTraceFileName = "FILE.TXT";

} // namespace sfumatrix
