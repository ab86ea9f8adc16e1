#pragma once
#include <memory>
#include <string>

#include "platform/pyrel/DisplayObject.hpp"
#include "platform/pyrel/Image.hpp"
#include "platform/pyrel/TextField.hpp"

namespace pyrel {

// A pressable picture. While a touch that began on it is down and over it, it shows the
// down texture, or, when it has only one, shrinks to `scaleWhenDown` about its centre.
// A touch that ends over it (or a little beside it: fingers wobble) sends "triggered",
// which bubbles to the parents. Disabling it cancels a press. The caption is one line of
// text, shrunk to fit, over the whole button; with an icon, the icon stands at the left
// end, as far from the left edge as from the top and bottom, and the caption beside it.
class Button : public DisplayObjectContainer {
public:
    static constexpr const char* TRIGGERED = "triggered";

    Button(std::shared_ptr<Texture> upState, std::string text = "", std::shared_ptr<Texture> downState = nullptr);

    const std::string& text() const;
    void setText(std::string text);
    TextField& caption() { return *_caption; }  // font name, size, colour of the caption
    double scaleWhenDown() const { return _scaleWhenDown; }
    void setScaleWhenDown(double scale) { _scaleWhenDown = scale; }
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    bool isDown() const { return _down; }
    const std::shared_ptr<Texture>& upState() const { return _upState; }
    const std::shared_ptr<Texture>& downState() const { return _downState; }
    // Swaps the pictures (a loaded picture replacing a placeholder); a press in progress
    // goes on with the new ones.
    void setStates(std::shared_ptr<Texture> upState, std::shared_ptr<Texture> downState = nullptr);
    // The picture at the left end (none to take it away); it presses with the button.
    void setIcon(std::shared_ptr<Texture> icon);
    // Where the icon stands, or none.
    const std::shared_ptr<Image>& icon() const { return _icon; }

    // A button takes touches as a whole: its own area, not its caption or picture.
    DisplayObject* hitTest(const Point& local) override;

private:
    void handleTouch(const platform::Event& event);
    void showDown(bool down);
    void layOut();

    std::shared_ptr<Texture> _upState;
    std::shared_ptr<Texture> _downState;
    std::shared_ptr<DisplayObjectContainer> _contents;  // scaled while pressed
    std::shared_ptr<Image> _background;
    std::shared_ptr<TextField> _caption;
    std::shared_ptr<Image> _icon;
    double _scaleWhenDown = 0.9;
    bool _enabled = true;
    bool _pressed = false;  // a touch that began on the button is still down
    bool _down = false;     // showing the pressed state
    platform::Subscription _touchSubscription;
};

}  // namespace pyrel
