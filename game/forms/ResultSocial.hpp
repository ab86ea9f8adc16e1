#pragma once
#include <memory>
#include <string>
#include <vector>

namespace ambrix {
class AmbrixGameMultilanguageButton;
class AmbrixGameMultilanguageTextField;
class VirtualDisplayObject;
}  // namespace ambrix
namespace pyrel {
class Button;
class DisplayObjectContainer;
class Image;
}  // namespace pyrel

namespace game {

// The social parts of the result screen — the friends panel, the connect button, sharing
// and the pack's leaderboard — in one seam, until the game's Facebook widgets and
// leaderboards are built. `make` gives the edition's implementation; the desktop's answers
// "not supported": no player is logged in, no connect button shows, sharing and the
// leaderboard do nothing.
class ResultSocial {
public:
    // One slot of the friends panel: its score text and the record placing its picture.
    struct Slot {
        std::weak_ptr<ambrix::AmbrixGameMultilanguageTextField> score;
        std::shared_ptr<ambrix::VirtualDisplayObject> picture;
    };
    struct FriendsPanel {
        std::string packId;
        std::string modeId;
        std::weak_ptr<pyrel::DisplayObjectContainer> layer;
        std::weak_ptr<pyrel::Image> background;
        std::weak_ptr<pyrel::Button> invite;
        std::vector<Slot> slots;
    };

    virtual ~ResultSocial() = default;
    static std::shared_ptr<ResultSocial> make();

    // Shows the friends panel for a logged-in player; false when no player is logged in.
    virtual bool initFacebookFriends(const FriendsPanel& panel) = 0;
    // The connect button and its crystal hint, for a player not logged in.
    virtual void initButton(const std::weak_ptr<ambrix::AmbrixGameMultilanguageButton>& button,
                            const std::weak_ptr<ambrix::AmbrixGameMultilanguageTextField>& hint) = 0;
    virtual void share() = 0;
    virtual void click() = 0;
    virtual void showLeaderboard(const std::string& packId, const std::string& modeId) = 0;
};

}  // namespace game
