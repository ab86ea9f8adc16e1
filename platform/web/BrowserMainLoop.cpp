#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/host/MainLoop.hpp"
#include "platform/loop/Runtime.hpp"

namespace platform {

namespace {

// What the browser's frame callback runs; it lives as long as the loop.
struct BrowserLoop {
    std::function<bool()> pass;
    std::function<void()> finished;
    double frameRate = -1;

    // The browser paints at its own rate (60 a second on most screens): the loop runs at
    // every animation frame, or every n-th for a lower native rate, and on a timer of
    // IDLE_PASS_MS while the rate is 0, so answers and timers are still served.
    void followFrameRate() {
        const double rate = Runtime::instance().nativeStage().frameRate();
        if (rate == frameRate) return;
        frameRate = rate;
        if (rate > 0) {
            emscripten_set_main_loop_timing(EM_TIMING_RAF, std::max(1, static_cast<int>(std::floor(60.0 / rate + 0.5))));
        } else {
            emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, IDLE_PASS_MS);
        }
    }
};

void runOnePass(void* data) {
    auto* loop = static_cast<BrowserLoop*>(data);
    if (loop->pass()) {
        loop->followFrameRate();
        return;
    }
    emscripten_cancel_main_loop();
    std::unique_ptr<BrowserLoop> ended(loop);
    ended->finished();
}

}  // namespace

// The browser has no headless runs: every pass is paced.
void runMainLoop(LoopPacing, std::function<bool()> pass, std::function<void()> finished) {
    auto* loop = new BrowserLoop{std::move(pass), std::move(finished)};
    emscripten_set_main_loop_arg(runOnePass, loop, 0, false);
    loop->followFrameRate();
}

}  // namespace platform
