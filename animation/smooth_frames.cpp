#include "smooth_frames.h"

#include <algorithm>

namespace sfumatrix::animation {

void SmoothFrames::prepare(const fractal::EscapeImage& image)
{
    const std::size_t pixels = std::min(image.counts.size(), image.fractions.size());
    keys_.resize(pixels);
    for (std::size_t i = 0; i < pixels; ++i) {
        // The very expression ColorImage rounds the weight with.
        const auto weight = static_cast<std::uint32_t>(image.fractions[i] * 256.0f + 0.5f);
        const std::uint32_t index = (image.counts[i] + (weight >> 8)) & 0xFF;
        keys_[i] = static_cast<std::uint16_t>(index << 8 | (weight & 0xFF));
    }
}

void SmoothFrames::colour(const MapTableType& map, int offset, std::span<fractal::Rgb32> out)
{
    const std::array<fractal::Rgb32, kMapEntries> colors = fractal::ColorsByIndex(map, offset);
    blends_.resize(std::size_t{kMapEntries} * 256);
    for (std::size_t index = 0; index < kMapEntries; ++index) {
        const fractal::Rgb32 from = colors[index];
        const fractal::Rgb32 to = colors[(index + 1) & 0xFF];
        fractal::Rgb32* row = blends_.data() + index * 256;
        for (std::uint32_t weight = 0; weight < 256; ++weight)
            row[weight] = fractal::BlendColors(from, to, weight);
    }
    const std::size_t pixels = std::min(out.size(), keys_.size());
    const fractal::Rgb32* blends = blends_.data();
    const std::uint16_t* keys = keys_.data();
    fractal::Rgb32* target = out.data();
    for (std::size_t i = 0; i < pixels; ++i)
        target[i] = blends[keys[i]];
}

} // namespace sfumatrix::animation
