#pragma once
#include <cstdint>
#include <random>

#include "platform/core/Random.hpp"

namespace test {

// The runtime's numbers from a fixed seed, so a game played headless draws the same
// frames on every run.
class SeededRandom final : public platform::Random {
public:
    explicit SeededRandom(std::uint64_t seed) : _engine(seed) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(_engine); }

private:
    std::mt19937_64 _engine;
};

}  // namespace test
