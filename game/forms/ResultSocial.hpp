#pragma once
#include <memory>
#include <string>

#include "game/games/FriendsPanel.hpp"

namespace ambrix {
class AmbrixGameMultilanguageButton;
class AmbrixGameMultilanguageTextField;
}  // namespace ambrix

namespace game {

// The social parts of the result screen — the friends panel, the connect button, sharing
// and the pack's leaderboard — behind one face, so the screen is tested apart from them.
// `make` gives the game's: the social friends, the social button and the leaderboards.
// Where the social network is unsupported these take their own "not supported" roads.
class ResultSocial {
public:
    using FriendsPanel = game::FriendsPanel;
    using Slot = FriendsPanel::Slot;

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
