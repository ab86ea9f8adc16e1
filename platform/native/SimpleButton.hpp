#pragma once
#include <memory>

#include "platform/native/BitmapData.hpp"
#include "platform/native/NativeDisplayObject.hpp"

namespace native {

// A native button: shows its up picture, or its down picture while a touch that began on
// it is down. It takes the touches that land on its up picture's rectangle (it always
// listens for them) and hears "click" when a touch that began on it ends on it.
class SimpleButton : public NativeDisplayObject {
public:
    // A missing down picture shows the up picture while pressed.
    SimpleButton(std::shared_ptr<BitmapData> upState, std::shared_ptr<BitmapData> downState);

    const std::shared_ptr<BitmapData>& upState() const { return _up; }
    const std::shared_ptr<BitmapData>& downState() const { return _down; }
    void setUpState(std::shared_ptr<BitmapData> data);
    void setDownState(std::shared_ptr<BitmapData> data);
    bool pressed() const { return _pressed; }
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool value);

protected:
    platform::Rect localBounds() const override;
    void drawContent(platform::Canvas& canvas, const platform::Matrix& toCanvas, double alpha) const override;
    std::uint64_t contentRevision() const override;

private:
    const BitmapData* shown() const;
    void setPressed(bool value);

    std::shared_ptr<BitmapData> _up;
    std::shared_ptr<BitmapData> _down;
    bool _pressed = false;
    bool _smoothing = false;
    platform::Subscription _onDown;
    platform::Subscription _onUp;
    platform::Subscription _onOutside;
};

}  // namespace native
