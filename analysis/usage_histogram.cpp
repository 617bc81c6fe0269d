#include "usage_histogram.h"

#include "palette_state.h"

#include <algorithm>
#include <cmath>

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

std::array<std::uint32_t, 256> UsageHistogram(const colouring::Model& model, const colouring::Counts& counts,
                                              const colouring::ImageData& image)
{
    const double cycle = colouring::CycleOf(model.table);
    const double entriesPerStep = kMapEntries / cycle;
    const bool withPhase = model.phaseStrength != 0.0 && !counts.phase.empty();
    const std::size_t pixels = std::min(counts.pixels(), counts.escape.size());
    std::array<std::uint32_t, 256> byEntry{};
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint32_t n = counts.escape[i];
        double position = 0.0;
        if (n == 0) {
            if (model.interiorOwnColour)
                continue;
            position = colouring::Position(model, 0.0, 0.0f);
        } else {
            const colouring::SplitCount split = i < counts.modulus.size()
                ? colouring::SplitFromModulus(n, counts.modulus[i], model.radius)
                : colouring::SplitFromFraction(n, i < counts.fraction.size() ? counts.fraction[i] : 0.0f);
            const double count = colouring::CountValue(model, n, split);
            position = colouring::Position(model, colouring::Transferred(model.transfer, count, image, cycle),
                                           withPhase && i < counts.phase.size() ? counts.phase[i] : 0.0f);
        }
        const double entry = std::floor(position * entriesPerStep);
        // A position beyond what a double counts in whole steps paints the table's start.
        const auto whole = std::fabs(entry) < 9007199254740992.0 ? static_cast<std::int64_t>(entry) : 0;
        ++byEntry[static_cast<std::size_t>(whole & (kMapEntries - 1))];
    }
    return byEntry;
}

} // namespace sfumatrix::analysis
