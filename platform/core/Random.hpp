#pragma once
#include <cstdint>
#include <random>

namespace platform {

// Source of numbers in [0, 1). The desktop build draws from a seeded engine; tests script it.
class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;
};

// A seed makes every draw of a run repeatable; without one each run differs.
class EngineRandom final : public Random {
public:
    EngineRandom() : _engine(std::random_device{}()) {}
    explicit EngineRandom(std::uint64_t seed) : _engine(seed) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(_engine); }

private:
    std::mt19937_64 _engine;
};

}  // namespace platform
