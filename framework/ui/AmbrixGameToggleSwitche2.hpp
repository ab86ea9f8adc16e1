#pragma once
#include <memory>

#include "platform/events/EventDispatcher.hpp"
#include "platform/pyrel/Button.hpp"
#include "platform/pyrel/DisplayObject.hpp"
#include "platform/pyrel/Texture.hpp"

namespace ambrix {

// An on/off switch of two pictures: a tap on the one shown flips the state, shows the
// other and sends "change" on the switch. Its buttons are built two GPU frames after it
// is made (until then taps reach nothing, while `selected` already answers); a switch
// disposed before that builds nothing. Taken off its parent, it disposes itself.
class AmbrixGameToggleSwitche2 : public pyrel::DisplayObjectContainer {
public:
    static constexpr const char* CHANGE = "change";
    static constexpr std::uint32_t BUILD_DELAY_FRAMES = 2;

    static std::shared_ptr<AmbrixGameToggleSwitche2> create(std::shared_ptr<pyrel::Texture> on,
                                                           std::shared_ptr<pyrel::Texture> off, bool selected);

    bool selected() const { return _selected; }

    // Attach and detach the tap handling of both buttons (nothing before they are built).
    void iniEvents();
    void clearEvents();

    void dispose() override;

private:
    AmbrixGameToggleSwitche2(std::shared_ptr<pyrel::Texture> on, std::shared_ptr<pyrel::Texture> off, bool selected);
    std::weak_ptr<AmbrixGameToggleSwitche2> weakSelf();
    void build();
    std::shared_ptr<pyrel::Button> makeButton(const std::shared_ptr<pyrel::Texture>& picture);
    void flip();
    void showState();

    std::shared_ptr<pyrel::Texture> _on;
    std::shared_ptr<pyrel::Texture> _off;
    bool _selected;
    std::shared_ptr<pyrel::Button> _onButton;
    std::shared_ptr<pyrel::Button> _offButton;
    platform::Subscription _onTap;
    platform::Subscription _offTap;
    platform::Subscription _removed;
};

}  // namespace ambrix
