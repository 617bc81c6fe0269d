#include "random_generator.h"

#include <stdexcept>

namespace sfumatrix::design {

namespace {

std::uint64_t RotateLeft(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

} // namespace

std::uint64_t SplitMix64(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

RandomGenerator::RandomGenerator(std::uint64_t seed)
{
    for (std::uint64_t& word : s_)
        word = SplitMix64(seed);
}

std::uint64_t RandomGenerator::next()
{
    const std::uint64_t result = RotateLeft(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = RotateLeft(s_[3], 45);
    return result;
}

double RandomGenerator::uniform()
{
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

double RandomGenerator::uniform(double lo, double hi)
{
    return lo + (hi - lo) * uniform();
}

int RandomGenerator::below(int n)
{
    if (n <= 0)
        throw std::invalid_argument("below() needs a positive bound");
    const auto bound = static_cast<std::uint64_t>(n);
    unsigned __int128 product = static_cast<unsigned __int128>(next()) * bound;
    auto low = static_cast<std::uint64_t>(product);
    if (low < bound) {
        const std::uint64_t threshold = (0 - bound) % bound;
        while (low < threshold) {
            product = static_cast<unsigned __int128>(next()) * bound;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<int>(product >> 64);
}

} // namespace sfumatrix::design
