/*
 * Connects the result screen's social interface to the game's singletons by forwarding each call
 * unchanged. The adapter has no state of its own, so every instance made here acts on the same
 * shared friends, button and leaderboard objects.
 */
#include "game/forms/ResultSocial.hpp"

#include "game/GameLeaderboards.hpp"
#include "game/games/GameFaceBookButton.hpp"
#include "game/games/GameFaceBookFriends.hpp"

namespace game {

namespace {

class GameResultSocial final : public ResultSocial {
public:
    bool initFacebookFriends(const FriendsPanel& panel) override {
        return GameFaceBookFriends::instance().initFacebookFriends(panel);
    }
    void initButton(const std::weak_ptr<ambrix::AmbrixGameMultilanguageButton>& button,
                    const std::weak_ptr<ambrix::AmbrixGameMultilanguageTextField>& hint) override {
        GameFaceBookButton::instance().initButton(button, hint);
    }
    void share() override { GameFaceBookButton::instance().share(); }
    void click() override { GameFaceBookButton::instance().click(); }
    void showLeaderboard(const std::string& packId, const std::string& modeId) override {
        GameLeaderboards::instance().show(packId, modeId);
    }
};

}  // namespace

// The concrete class stays private to this source, so callers depend on the interface alone.
std::shared_ptr<ResultSocial> ResultSocial::make() { return std::make_shared<GameResultSocial>(); }

}  // namespace game
