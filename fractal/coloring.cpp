/*
 * Paints escape counts as pixels. ColorsByIndex builds the rotated 256-colour table once, and
 * ColorImage and ColorRow look each count up in it (blending with the next entry when smooth),
 * while IndexRow writes the bare indices. A count's low byte picks its entry, so counts past 255
 * wrap.
 */
#include "coloring.h"

#include <algorithm>

namespace sfumatrix::fractal {

namespace {

// Map components are signed: negatives paint as 0 and anything above 255 as 255.
std::uint32_t Channel(std::int16_t value) { return static_cast<std::uint32_t>(std::clamp<int>(value, 0, 255)); }

} // namespace

Rgb32 BlendColors(Rgb32 from, Rgb32 to, std::uint32_t weight)
{
    const std::uint32_t keep = 256 - weight;
    // Each 8-bit channel times a weight of at most 256 stays below 2^16, so red and blue never
    // spill into each other. The 0x80 terms round: from red 0, to red 255, weight 128 gives (32640
    // + 128) >> 8 = 128.
    const std::uint32_t redBlue
        = ((from & 0x00FF00FFu) * keep + (to & 0x00FF00FFu) * weight + 0x00800080u) >> 8 & 0x00FF00FFu;
    const std::uint32_t green = ((from & 0x0000FF00u) * keep + (to & 0x0000FF00u) * weight + 0x00008000u) >> 8
        & 0x0000FF00u;
    return 0xFF000000u | redBlue | green;
}

std::array<Rgb32, kMapEntries> ColorsByIndex(const MapTableType& map, int offset)
{
    // Brings any offset, negative included, into 0..255: offset -1 gives (-1 + 256) % 256 = 255.
    const int rotation = ((offset % kMapEntries) + kMapEntries) % kMapEntries;
    std::array<Rgb32, kMapEntries> colors{};
    for (int i = 0; i < kMapEntries; ++i) {
        // The map's entries are numbered 1..256, hence the + 1.
        const MapEntry& e = map.at((i + rotation) % kMapEntries + 1);
        colors[static_cast<std::size_t>(i)] = 0xFF000000u | Channel(e.R) << 16 | Channel(e.G) << 8 | Channel(e.B);
    }
    return colors;
}

namespace {

// Pixels first .. first + out.size() of the image.
void ColorPixels(const EscapeImage& image, std::size_t first, const std::array<Rgb32, kMapEntries>& colors,
                 bool smooth, std::span<Rgb32> out)
{
    const std::size_t pixels = out.size();
    const std::uint32_t* counts = image.counts.data() + first;
    Rgb32* target = out.data();
    if (!smooth) {
        for (std::size_t i = 0; i < pixels; ++i)
            target[i] = colors[counts[i] & 0xFF];
        return;
    }
    const float* fractions = image.fractions.data() + first;
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint32_t n = counts[i];
        // A fraction of 0..1 becomes a weight of 0..256, rounded to the nearest step.
        const auto weight = static_cast<std::uint32_t>(fractions[i] * 256.0f + 0.5f);
        target[i] = BlendColors(colors[n & 0xFF], colors[(n + 1) & 0xFF], weight);
    }
}

} // namespace

void ColorImage(const EscapeImage& image, const MapTableType& map, const Coloring& coloring, std::span<Rgb32> out)
{
    // Paints only as many pixels as both `out` and the image hold.
    const std::size_t pixels = std::min(out.size(), image.counts.size());
    ColorPixels(image, 0, ColorsByIndex(map, coloring.offset), coloring.smooth, out.first(pixels));
}

void ColorRow(const EscapeImage& image, int row, const std::array<Rgb32, kMapEntries>& colors, bool smooth,
              std::span<Rgb32> out)
{
    const auto width = static_cast<std::size_t>(image.size.width);
    ColorPixels(image, image.index(0, row), colors, smooth, out.first(std::min(out.size(), width)));
}

void IndexRow(const EscapeImage& image, int row, std::span<std::uint8_t> out)
{
    const std::uint32_t* counts = image.counts.data() + image.index(0, row);
    const std::size_t pixels = std::min(out.size(), static_cast<std::size_t>(image.size.width));
    for (std::size_t i = 0; i < pixels; ++i)
        out[i] = static_cast<std::uint8_t>(counts[i] & 0xFF);
}

} // namespace sfumatrix::fractal
