/*
 * Runs passes until one returns false, then calls `finished` once. Between passes a paced loop
 * either sleeps to a steady schedule or, with a frame rate of zero, idles on SDL's event queue.
 */
#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/host/MainLoop.hpp"
#include "platform/loop/Runtime.hpp"

namespace platform {

namespace {

void waitForNextPass(std::chrono::steady_clock::time_point& next, double period) {
    using namespace std::chrono;
    next += duration_cast<steady_clock::duration>(duration<double>(period));
    auto now = steady_clock::now();
    // A late pass drops the lost time instead of running several passes back to back to catch up.
    if (next < now) next = now;
    std::this_thread::sleep_until(next);
}

}  // namespace

void runMainLoop(LoopPacing pacing, std::function<bool()> pass, std::function<void()> finished) {
    auto next = std::chrono::steady_clock::now();
    while (pass()) {
        if (pacing == LoopPacing::Unpaced) continue;
        const double frameRate = Runtime::instance().nativeStage().frameRate();
        if (frameRate > 0) {
            waitForNextPass(next, passSeconds(frameRate));
        } else {
            // With a null event SDL leaves what arrived in the queue, so the next pass can still
            // poll it.
            SDL_WaitEventTimeout(nullptr, IDLE_PASS_MS);
            next = std::chrono::steady_clock::now();
        }
    }
    finished();
}

}  // namespace platform
