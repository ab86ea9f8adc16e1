#pragma once
#include <memory>
#include <string>
#include <vector>

namespace ambrix {
class AmbrixGameMultilanguageTextField;
class VirtualDisplayObject;
}  // namespace ambrix
namespace pyrel {
class Button;
class DisplayObjectContainer;
class Image;
}  // namespace pyrel

namespace game {

// The result screen's friends panel as the social friends fill it: the pack and mode
// played, the layer that takes the pictures, the panel's background and invite button
// and the score slots (slot 0 is the player's). The screen owns every widget; the panel
// only refers to them.
struct FriendsPanel {
    struct Slot {
        std::weak_ptr<ambrix::AmbrixGameMultilanguageTextField> score;
        // Places and sizes the slot's picture.
        std::shared_ptr<ambrix::VirtualDisplayObject> picture;
    };

    std::string packId;
    std::string modeId;
    std::weak_ptr<pyrel::DisplayObjectContainer> layer;
    std::weak_ptr<pyrel::Image> background;
    std::weak_ptr<pyrel::Button> invite;
    std::vector<Slot> slots;
};

}  // namespace game
