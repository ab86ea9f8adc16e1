/*
 * Switches between two pictures as touches press and release the node. The event handlers feed
 * setPressed(), shown() picks the picture from that flag, and drawing and the revision both go
 * through shown(), so they agree on what is visible. Each change of state or picture is reported
 * through changed().
 */
#include "platform/native/SimpleButton.hpp"

namespace native {

SimpleButton::SimpleButton(std::shared_ptr<BitmapData> upState, std::shared_ptr<BitmapData> downState)
    : _up(std::move(upState)), _down(std::move(downState)) {
    // The subscriptions are members: they die with the button, so `this` is never stale.
    _onDown = addEventListener(MOUSE_DOWN, [this](const platform::Event&) { setPressed(true); });
    _onUp = addEventListener(MOUSE_UP, [this](const platform::Event&) { setPressed(false); });
    _onOutside = addEventListener(RELEASE_OUTSIDE, [this](const platform::Event&) { setPressed(false); });
}

void SimpleButton::setUpState(std::shared_ptr<BitmapData> data) {
    _up = std::move(data);
    changed();
}

void SimpleButton::setDownState(std::shared_ptr<BitmapData> data) {
    _down = std::move(data);
    changed();
}

void SimpleButton::setSmoothing(bool value) {
    if (value == _smoothing) return;
    _smoothing = value;
    changed();
}

void SimpleButton::setPressed(bool value) {
    // Repeated presses or releases stop here, so only a real switch calls changed().
    if (value == _pressed) return;
    _pressed = value;
    changed();
}

// The result is null when there is no up picture and no down picture is due, so callers check it.
const BitmapData* SimpleButton::shown() const { return _pressed && _down ? _down.get() : _up.get(); }

// Uses the up picture even while pressed, so a down picture of another size does not alter the
// bounds in mid-touch.
platform::Rect SimpleButton::localBounds() const { return _up ? _up->rect() : platform::Rect{}; }

void SimpleButton::drawContent(platform::Canvas& canvas, const platform::Matrix& toCanvas, double alpha) const {
    if (const BitmapData* data = shown()) data->drawOn(canvas, toCanvas, alpha, _smoothing);
}

std::uint64_t SimpleButton::contentRevision() const {
    const BitmapData* data = shown();
    return data != nullptr ? data->revision() : 0;
}

}  // namespace native
