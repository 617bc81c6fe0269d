// Kovesi's sine ramp as escape counts.

#include "sine_ramp.h"

#include <cmath>
#include <numbers>

namespace sfumatrix::fractal {

double SineRampValue(int x, int y, ImageSize size)
{
    const double across = size.width > 1 ? static_cast<double>(x) / (size.width - 1) : 0.0;
    const double up = size.height > 1 ? static_cast<double>(size.height - 1 - y) / (size.height - 1) : 0.0;
    const double wave = std::sin(2.0 * std::numbers::pi * x / kSineRampWavelength);
    return kSineRampAmplitude + (255.0 - 2.0 * kSineRampAmplitude) * across
        + kSineRampAmplitude * std::pow(up, kSineRampPower) * wave;
}

std::uint32_t SineRampCount(int x, int y, ImageSize size)
{
    return static_cast<std::uint32_t>(std::lround(SineRampValue(x, y, size))) + 256u;
}

void FillSineRamp(EscapeImage& image, ImageSize size, bool withFractions, const std::function<void(int row)>& rowDone)
{
    image.prepareToWrite(size, withFractions);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            image.counts[image.index(x, y)] = SineRampCount(x, y, size);
            if (withFractions)
                image.fractions[image.index(x, y)] = 0.0f;
        }
        if (rowDone)
            rowDone(y);
    }
}

} // namespace sfumatrix::fractal
