#include "platform/display/HeadlessScreen.hpp"

#include <algorithm>
#include <new>

namespace platform {

namespace {

int side(int pixels) { return std::clamp(pixels, 1, HeadlessScreen::kMaxSide); }

}  // namespace

HeadlessScreen::HeadlessScreen(int width, int height) : _canvas(SdlCanvas::headless(side(width), side(height))) {
    // Within the size bounds the buffer only fails for want of memory.
    if (!_canvas) throw std::bad_alloc();
}

void HeadlessScreen::poll(ScreenListener& listener) {
    // A listener may change the screen again while it hears about it: that waits for the next poll.
    std::vector<Change> changes;
    changes.swap(_pending);
    for (Change change : changes) {
        switch (change) {
        case Change::Resized: listener.screenResized(); break;
        case Change::Minimised: listener.screenMinimised(); break;
        case Change::Restored: listener.screenRestored(); break;
        }
    }
}

void HeadlessScreen::resize(int width, int height) {
    std::unique_ptr<SdlCanvas> canvas = SdlCanvas::headless(side(width), side(height));
    if (!canvas) return;  // the canvas has logged why; the screen keeps its size
    _canvas = std::move(canvas);
    _pending.push_back(Change::Resized);
}

void HeadlessScreen::minimise() {
    if (_minimised) return;
    _minimised = true;
    _pending.push_back(Change::Minimised);
}

void HeadlessScreen::restore() {
    if (!_minimised) return;
    _minimised = false;
    _pending.push_back(Change::Restored);
}

}  // namespace platform
