#include "usage_histogram.h"

#include "palette_state.h"

namespace sfumatrix::analysis {

std::array<std::uint32_t, 256> UsageHistogram(const fractal::EscapeImage& image, const fractal::Coloring& coloring)
{
    // By index first, one increment per pixel; the rotation only once at the end.
    std::array<std::uint32_t, kMapEntries> byIndex{};
    for (const std::uint32_t count : image.counts)
        ++byIndex[count & 0xFF];
    const int rotation = ((coloring.offset % kMapEntries) + kMapEntries) % kMapEntries;
    std::array<std::uint32_t, 256> byEntry{};
    for (int index = 0; index < kMapEntries; ++index)
        byEntry[static_cast<std::size_t>((index + rotation) % kMapEntries)] = byIndex[static_cast<std::size_t>(index)];
    return byEntry;
}

} // namespace sfumatrix::analysis
