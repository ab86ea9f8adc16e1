#pragma once
#include <cstdint>

namespace assetgen {

// White noise from a fixed-seed linear congruential generator (Knuth's MMIX constants).
// The sequence depends on the seed alone, so every build draws the same noise and the
// generated sounds keep the same bytes.
class NoiseSource {
public:
    explicit NoiseSource(std::uint64_t seed) : _state(seed) {}

    // Uniform in [-1, 1): the top 53 bits of the state, scaled.
    double next() {
        _state = _state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(_state >> 11) * 0x1.0p-52 - 1.0;
    }

private:
    std::uint64_t _state;
};

}  // namespace assetgen
