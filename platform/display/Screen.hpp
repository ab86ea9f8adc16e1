#pragma once
#include <memory>

#include "platform/render/Canvas.hpp"

namespace platform {

// What the screen reports between frames. Positions are the screen's pixels.
class ScreenListener {
public:
    virtual ~ScreenListener() = default;
    virtual void screenTouch(int id, int phase, double x, double y) = 0;  // phase: 0 began, 1 moved, 2 ended
    virtual void screenResized() = 0;
    virtual void screenMinimised() = 0;
    virtual void screenRestored() = 0;
    virtual void screenClosed() = 0;
};

// The surface the game is shown on: the window, or an emulated screen drawn off-screen.
// Its size is the drawable size in pixels.
class Screen {
public:
    virtual ~Screen() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual Canvas& canvas() = 0;
    // Hands the pending window events to `listener`.
    virtual void poll(ScreenListener& listener) = 0;
    // The system's idle mode: true keeps the display awake (no screen saver, no blanking),
    // false lets it sleep again. An emulated screen has no display to keep awake.
    virtual void keepAwake(bool) {}
};

}  // namespace platform
