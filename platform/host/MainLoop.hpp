#pragma once
#include <functional>

namespace platform {

// How the loop spaces its passes: at the native frame rate (waiting for the window's
// next event while the rate is 0), or one pass straight after the other (headless runs,
// which keep their own time).
enum class LoopPacing { FrameRate, Unpaced };

// At rate 0 no frame is due, but HTTP answers, timers and the window's events still are:
// a pass then comes at the window's next event or after this long at most, so the loop
// neither spins nor lets an answer wait long.
inline constexpr int IDLE_PASS_MS = 250;

// One pass lasts a frame at the native frame rate, or IDLE_PASS_MS at rate 0.
inline double passSeconds(double frameRate) { return frameRate > 0 ? 1.0 / frameRate : IDLE_PASS_MS / 1000.0; }

// Runs `pass` until it answers false, then `finished` once. On the desktop this returns
// after `finished`; in a browser every pass is an animation frame of the page, so it
// returns at once and `finished` runs after the last pass. The functions own what they
// need, since they outlive the caller's stack there.
void runMainLoop(LoopPacing pacing, std::function<bool()> pass, std::function<void()> finished);

}  // namespace platform
