#pragma once
#include <cstdint>

namespace platform {

// Wall-clock and steady milliseconds. Guards and intervals read the steady clock;
// tests drive a manual one.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t wallMs() const = 0;
    virtual double steadyMs() const = 0;
};

class SystemClock final : public Clock {
public:
    std::int64_t wallMs() const override;
    double steadyMs() const override;
};

}  // namespace platform
