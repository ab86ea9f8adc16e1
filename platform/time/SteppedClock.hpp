#pragma once
#include "platform/time/Clock.hpp"

namespace platform {

// The clock of a headless run: its steady time moves only when the loop steps it, by one
// pass's length, so timers, guards and the silent mixer see the same times on every run
// however fast the machine is. The wall clock stays the real one: it only dates what the
// stores keep.
class SteppedClock final : public Clock {
public:
    std::int64_t wallMs() const override { return _wall.wallMs(); }
    double steadyMs() const override { return _steadyMs; }
    void advance(double ms) { _steadyMs += ms; }

private:
    SystemClock _wall;
    double _steadyMs = 0;
};

}  // namespace platform
