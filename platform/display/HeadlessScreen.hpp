#pragma once
#include <memory>
#include <vector>

#include "platform/display/Screen.hpp"
#include "platform/render/SdlCanvas.hpp"

namespace platform {

// A screen with no window: the picture is drawn into an off-screen buffer. Nothing
// happens to it by itself; resize, minimise and restore emulate what a window goes
// through, and each is reported, in the order it was made, on the next poll.
// Invariant: there is always a canvas of the screen's size.
class HeadlessScreen : public Screen {
public:
    // Sizes are kept within 1..kMaxSide pixels, so the buffer can be made.
    static constexpr int kMaxSide = 8192;

    HeadlessScreen(int width, int height);

    int width() const override { return _canvas->pixelWidth(); }
    int height() const override { return _canvas->pixelHeight(); }
    // The canvas is replaced by resize: take it afresh after a screenResized.
    Canvas& canvas() override { return *_canvas; }
    void poll(ScreenListener& listener) override;

    void resize(int width, int height);
    // Ignored when already minimised.
    void minimise();
    // Ignored unless minimised, as a window only restores after a minimise.
    void restore();

private:
    enum class Change { Resized, Minimised, Restored };

    std::unique_ptr<SdlCanvas> _canvas;
    std::vector<Change> _pending;
    bool _minimised = false;
};

}  // namespace platform
