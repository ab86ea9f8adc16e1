#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Singletons.hpp"

namespace ambrix {
class AmbrixGameMultilanguageButton;
class AmbrixGameMultilanguageTextField;
}  // namespace ambrix

namespace game {

// What the Facebook button on the screens does and says. Logged out it is a login button
// promising the connect reward; logged in it is an invitation button promising the invite
// reward. It runs the login, logout, invitation and sharing through the connection,
// grants the configured crystals and keeps every registered button and hint up to date.
// Widgets are held weakly and leave their list at the first refresh after their screen
// let them go; answers are tied to the instance's life.
class GameFaceBookButton : public platform::Singleton<GameFaceBookButton> {
public:
    static constexpr const char* LOGIN = "login";
    static constexpr const char* INVITE = "invite";
    static constexpr const char* CONNECT_WORD = "CONNECT";
    static constexpr const char* INVITE_WORD = "INVITE FRIENDS";
    static constexpr const char* SHARE_TITLE = "share_title";
    static constexpr const char* SHARE_DESC = "share_desc";
    static constexpr const char* INVITE_SUCCESS = "onInviteSuccess";
    using Handler = std::function<void(bool)>;

    explicit GameFaceBookButton(Token) {}

    std::string getType() const;
    // Shows each widget given, keeps it, and refreshes every one kept.
    void initButton(const std::weak_ptr<ambrix::AmbrixGameMultilanguageButton>& button,
                    const std::weak_ptr<ambrix::AmbrixGameMultilanguageTextField>& hint);
    void click();
    // The handler gets whether the player is logged in now; a login grants its reward.
    void login(Handler handler = nullptr);
    void logout(Handler handler = nullptr);
    void invite();
    void share();

    std::size_t registeredButtons() const { return _buttonArray.size(); }
    std::size_t registeredHints() const { return _textArray.size(); }

private:
    void updateButton();
    double getCrystalsValue() const;
    std::string getButtonTextID() const;
    static void grant(double crystals);

    std::vector<std::weak_ptr<ambrix::AmbrixGameMultilanguageButton>> _buttonArray;
    std::vector<std::weak_ptr<ambrix::AmbrixGameMultilanguageTextField>> _textArray;
    std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace game
