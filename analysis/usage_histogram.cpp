/*
 * Counts how many pixels each map entry paints, for two kinds of rendering. The escape-image
 * overload bins each pixel by the low byte of its count, then rotates the 256 bins by the
 * colouring offset. The model overload asks PaintedEntry for each pixel, which follows the model's
 * position calculation to an entry and skips interior points painted with their own colour.
 */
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
    // The double modulo keeps the rotation in 0..255: offset -1 gives 255, so index 0 is counted
    // in slot 255.
    const int rotation = ((coloring.offset % kMapEntries) + kMapEntries) % kMapEntries;
    std::array<std::uint32_t, 256> byEntry{};
    for (int index = 0; index < kMapEntries; ++index)
        byEntry[static_cast<std::size_t>((index + rotation) % kMapEntries)] = byIndex[static_cast<std::size_t>(index)];
    return byEntry;
}

std::optional<int> PaintedEntry(const colouring::Model& model, const colouring::Counts& counts,
                                const colouring::ImageData& image, std::size_t i)
{
    // Positions are scaled by 256 / cycle into map entries.
    const double cycle = colouring::CycleOf(model.table);
    const std::uint32_t n = counts.escape[i];
    double position = 0.0;
    // A count of 0 marks a point inside the set.
    if (n == 0) {
        if (model.interiorOwnColour)
            return std::nullopt;
        position = colouring::Position(model, 0.0, 0.0f);
    } else {
        // Modulus data is preferred; otherwise the fraction, or 0 when there is none for this
        // pixel.
        const colouring::SplitCount split = i < counts.modulus.size()
            ? colouring::SplitFromModulus(n, counts.modulus[i], model.radius)
            : colouring::SplitFromFraction(n, i < counts.fraction.size() ? counts.fraction[i] : 0.0f);
        const double count = colouring::CountValue(model, n, split);
        const bool withPhase = model.phaseStrength != 0.0 && i < counts.phase.size();
        position = colouring::Position(model, colouring::Transferred(model.transfer, count, image, cycle),
                                       withPhase ? counts.phase[i] : 0.0f);
    }
    // KF's table has four steps to an entry of the map.
    const double entry = std::floor(position * (kMapEntries / cycle));
    // A position beyond what a double counts in whole steps paints the table's start.
    const auto whole = std::fabs(entry) < 9007199254740992.0 ? static_cast<std::int64_t>(entry) : 0;
    // The mask wraps negatives too in two's complement: -1 becomes 255.
    return static_cast<int>(whole & (kMapEntries - 1));
}

std::array<std::uint32_t, 256> UsageHistogram(const colouring::Model& model, const colouring::Counts& counts,
                                              const colouring::ImageData& image)
{
    std::array<std::uint32_t, 256> byEntry{};
    // Only pixels present both in the count of pixels and in the escape array are visited.
    const std::size_t pixels = std::min(counts.pixels(), counts.escape.size());
    for (std::size_t i = 0; i < pixels; ++i)
        if (const std::optional<int> entry = PaintedEntry(model, counts, image, i))
            ++byEntry[static_cast<std::size_t>(*entry)];
    return byEntry;
}

} // namespace sfumatrix::analysis
