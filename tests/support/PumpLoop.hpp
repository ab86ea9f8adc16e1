#pragma once
#include <chrono>
#include <functional>
#include <thread>

#include "platform/loop/Runtime.hpp"

namespace test {

// Runs passes of the loop until `done` holds or the limit passes; false on the limit.
// For work that finishes on other threads (real sockets), so it waits between passes.
inline bool pumpUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::milliseconds(2500)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        platform::Runtime::instance().runPass();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Runs passes for a while, for checks that something does not happen.
inline void pumpFor(std::chrono::milliseconds span) {
    pumpUntil([] { return false; }, span);
}

}  // namespace test
