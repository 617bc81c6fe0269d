#pragma once

#include <cstdint>

namespace sfumatrix::design {

// xoshiro256** (Blackman and Vigna), seeded by SplitMix64 from one 64-bit
// seed: the same seed gives the same numbers on every machine and compiler.
// The standard library's distributions are never used for this reason.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed);

    std::uint64_t next();           // the generator's raw output
    double uniform();               // [0, 1): the top 53 bits of next() times 2^-53
    double uniform(double lo, double hi); // lo + (hi - lo) * uniform()
    int below(int n);               // 0..n-1 (0 when n <= 1), by Lemire's multiply-shift with rejection

private:
    std::uint64_t s_[4];
};

// SplitMix64's next output for `state`, advancing it.
std::uint64_t SplitMix64(std::uint64_t& state);

} // namespace sfumatrix::design
