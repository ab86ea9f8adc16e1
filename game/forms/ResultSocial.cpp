#include "game/forms/ResultSocial.hpp"

namespace game {

namespace {

// The desktop edition has no social network and no game service.
class UnsupportedResultSocial final : public ResultSocial {
public:
    bool initFacebookFriends(const FriendsPanel&) override { return false; }
    void initButton(const std::weak_ptr<ambrix::AmbrixGameMultilanguageButton>&,
                    const std::weak_ptr<ambrix::AmbrixGameMultilanguageTextField>&) override {}
    void share() override {}
    void click() override {}
    void showLeaderboard(const std::string&, const std::string&) override {}
};

}  // namespace

std::shared_ptr<ResultSocial> ResultSocial::make() { return std::make_shared<UnsupportedResultSocial>(); }

}  // namespace game
