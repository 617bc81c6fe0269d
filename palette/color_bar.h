#pragma once

// The colour bar's geometry: where each entry's band lies and which key marks
// beside it merge, so the main window draws and points at the bar by one rule.

#include "palette_state.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace sfumatrix {

// One horizontal band of the colour bar, across the box's whole width; top
// and bottom in the box's drawing units, y from top to bottom.
struct ColorBarBand {
    float top = 0;
    float bottom = 0;
    std::uint32_t color = 0;
};

// The 256 bands of the colour bar for a box of this outer height, entry 1 at
// the top. Band height is height / 256 in single precision and the
// running y is advanced by adding it, so each band's bottom edge is exactly
// the next band's top edge and the bands tile the whole outer height. The
// interior starts inside the border, so the box clips the last few bands.
std::array<ColorBarBand, kMapEntries> ColorBarBands(const MapTableType& map, float outerHeight);

// The middle of an entry's band, in the same units as the bands.
float EntryMiddle(int entry, float outerHeight);

// The entry whose band holds height y; above the bar 1, below it 256.
int EntryAtHeight(float y, float outerHeight);

// Marks beside the bar (one per key, at increasing heights) that would
// overlap are drawn as one: each run holds the marks, numbered from 0, that
// follow each other closer than `gap`.
struct MarkRun {
    std::size_t first = 0;
    std::size_t last = 0; // inclusive
    std::size_t count() const { return last - first + 1; }
};
std::vector<MarkRun> OverlappingMarkRuns(std::span<const double> heights, double gap);

} // namespace sfumatrix
