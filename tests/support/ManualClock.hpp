#pragma once
#include "platform/time/Clock.hpp"

namespace test {

// A clock that moves only when the test says so.
class ManualClock final : public platform::Clock {
public:
    std::int64_t wallMs() const override { return _wall; }
    double steadyMs() const override { return _steady; }
    void advance(double ms) {
        _steady += ms;
        _wall += static_cast<std::int64_t>(ms);
    }
    void setWall(std::int64_t ms) { _wall = ms; }

private:
    std::int64_t _wall = 1'700'000'000'000;
    double _steady = 0;
};

// Installs a manual clock into the runtime and hands it back.
ManualClock& installManualClock();

}  // namespace test
