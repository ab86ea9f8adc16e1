#pragma once
#include <functional>
#include <memory>

namespace ambrix {
class AmbrixGameMultilanguageButton;
class AmbrixGameMultilanguageTextField;
}  // namespace ambrix

namespace game {

// The settings popup's social button and its crystal hint. Where the social network is
// reachable it logs the player in, or files the player's record on the game server and
// logs out; where it is not, it opens the game's page in the network. `refresh` shows
// what a tap would do: "LOGOUT" for a logged-in player, "CONNECT" with the connect
// bonus otherwise, and nothing at all in the web edition, whose page has its own login.
// Invariant: a login or logout answered after the popup has gone touches nothing (the
// answers hold this object weakly, and it holds the widgets weakly).
class SettingsFacebookButton : public std::enable_shared_from_this<SettingsFacebookButton> {
public:
    static constexpr const char* CONNECT_WORD = "CONNECT";
    static constexpr const char* LOGOUT_WORD = "LOGOUT";
    static constexpr const char* CRYSTALS = "crystals";

    static std::shared_ptr<SettingsFacebookButton> create(std::weak_ptr<ambrix::AmbrixGameMultilanguageButton> button,
                                                          std::weak_ptr<ambrix::AmbrixGameMultilanguageTextField> hint);

    void refresh() const;
    void click();

private:
    SettingsFacebookButton(std::weak_ptr<ambrix::AmbrixGameMultilanguageButton> button,
                           std::weak_ptr<ambrix::AmbrixGameMultilanguageTextField> hint);
    void showButton(bool visible) const;
    void showHint(bool visible) const;
    void saveRecord() const;
    // The answer to a login or logout: the button then reads what the next tap does.
    std::function<void(bool)> refreshWhenDone();

    std::weak_ptr<ambrix::AmbrixGameMultilanguageButton> _button;
    std::weak_ptr<ambrix::AmbrixGameMultilanguageTextField> _hint;
};

}  // namespace game
