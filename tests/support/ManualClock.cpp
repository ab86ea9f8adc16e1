/*
 * Hands a new ManualClock to the runtime; the reference is taken first because the move empties
 * the local pointer.
 */
#include "tests/support/ManualClock.hpp"

#include <memory>

#include "platform/loop/Runtime.hpp"

namespace test {

ManualClock& installManualClock() {
    auto clock = std::make_unique<ManualClock>();
    ManualClock& handle = *clock;
    platform::Runtime::instance().setClock(std::move(clock));
    return handle;
}

}  // namespace test
