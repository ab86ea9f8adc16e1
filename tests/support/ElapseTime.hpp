#pragma once
#include "platform/loop/Runtime.hpp"
#include "tests/support/ManualClock.hpp"

namespace test {

// Moves the manual clock on and runs the millisecond timers that fall due by then.
inline void elapse(ManualClock& clock, double ms) {
    clock.advance(ms);
    platform::Runtime::instance().timers().runDue(clock.steadyMs());
}

}  // namespace test
