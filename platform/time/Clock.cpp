/*
 * Reads the system clocks in milliseconds: wall time as a whole number since the epoch, steady
 * time with its fraction kept.
 */
#include "platform/time/Clock.hpp"

#include <chrono>

namespace platform {

std::int64_t SystemClock::wallMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

double SystemClock::steadyMs() const {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace platform
