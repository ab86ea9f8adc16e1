/*
 * Drives a button and its hint from the social network's state: refresh chooses what they show,
 * click chooses what a tap does, and both ask the network afresh instead of keeping a flag. Login
 * and logout go through the shared social button and are given a callback that leads back to
 * refresh. The widgets are locked at each use, so one of them may vanish without stopping the
 * other from being updated.
 */
#include "game/forms/SettingsFacebookButton.hpp"

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/LogText.hpp"
#include "framework/extensions/IAmbrixFaceBookInterface.hpp"
#include "framework/ui/AmbrixGameMultilanguageButton.hpp"
#include "framework/ui/AmbrixGameMultilanguageTextField.hpp"
#include "game/GameConnector.hpp"
#include "game/GameEngine.hpp"
#include "game/GameStore.hpp"
#include "game/games/GameFaceBookButton.hpp"
#include "platform/pyrel/Button.hpp"
#include "platform/pyrel/TextField.hpp"

namespace game {

namespace {

ambrix::IAmbrixFaceBookInterface& facebook() { return ambrix::AmbrixGameFrameworkAddons::instance().facebook(); }

}  // namespace

SettingsFacebookButton::SettingsFacebookButton(std::weak_ptr<ambrix::AmbrixGameMultilanguageButton> button,
                                               std::weak_ptr<ambrix::AmbrixGameMultilanguageTextField> hint)
    : _button(std::move(button)), _hint(std::move(hint)) {}

std::shared_ptr<SettingsFacebookButton> SettingsFacebookButton::create(
    std::weak_ptr<ambrix::AmbrixGameMultilanguageButton> button,
    std::weak_ptr<ambrix::AmbrixGameMultilanguageTextField> hint) {
    // The constructor is private, so make_shared cannot reach it. A shared_ptr has to own the
    // object before weak_from_this gives a usable pointer.
    return std::shared_ptr<SettingsFacebookButton>(new SettingsFacebookButton(std::move(button), std::move(hint)));
}

void SettingsFacebookButton::refresh() const {
    auto& social = facebook();
    const bool supported = social.isSupport();
    // A supported network without isNuvo leaves both widgets hidden; an unsupported one goes on to
    // the connect wording whatever isNuvo says.
    if (supported && !ambrix::AmbrixGameFramework::instance().isNuvo()) {
        showButton(false);
        showHint(false);
        return;
    }
    showButton(true);
    // Support is tested first, so an unsupported network is not asked about login and counts as
    // logged out.
    const bool loggedIn = supported && social.isLogin();
    if (auto button = _button.lock()) (void)button->setId(loggedIn ? LOGOUT_WORD : CONNECT_WORD);
    showHint(!loggedIn);
    if (auto hint = _hint.lock(); hint && !loggedIn) {
        (void)hint->setValue(ambrix::logText(GameEngine::instance().getGameStructure().bonuses().getConnect(CRYSTALS)));
    }
}

// Visibility, touch and alpha are switched together, so a call with true fully undoes an earlier
// false.
void SettingsFacebookButton::showButton(bool visible) const {
    auto owner = _button.lock();
    auto button = owner ? owner->button() : nullptr;
    if (!button) return;
    button->setVisible(visible);
    button->setTouchable(visible);
    button->setAlpha(visible ? 1 : 0);
}

void SettingsFacebookButton::showHint(bool visible) const {
    auto owner = _hint.lock();
    if (auto field = owner ? owner->textFiled() : nullptr) field->setVisible(visible);
}

void SettingsFacebookButton::click() {
    auto& social = facebook();
    if (!social.isSupport()) {
        // Without the network a tap only opens this page: nothing is saved and no refresh follows.
        ambrix::AmbrixGameFrameworkAddons::instance().getUrl(GameEngine::instance().getGameStructure().facebookAppUrl());
        return;
    }
    if (social.isLogin()) {
        // The logout does not wait for the server: a failed save keeps the record marked
        // changed, so it goes out again with the next save.
        saveRecord();
        GameFaceBookButton::instance().logout(refreshWhenDone());
    } else {
        // The social button grants the connect bonus on a new login.
        GameFaceBookButton::instance().login(refreshWhenDone());
    }
}

// Called before logout, so that the token and player sent are read while the player is still
// logged in.
void SettingsFacebookButton::saveRecord() const {
    auto& social = facebook();
    GameConnector::instance().save(GameEngine::instance().getGameStructure().facebookAppID(), social.token(),
                                   GameConnector::playerOf(social.me()),
                                   GameStore::instance().getStoredData(),
                                   [](const nlohmann::json&) {
                                       // The answer may come after the game has shut down.
                                       if (GameStore::exists()) GameStore::instance().changed(false);
                                   });
}

// The callback ignores its flag: refresh reads the login state itself, so success and failure are
// handled alike.
std::function<void(bool)> SettingsFacebookButton::refreshWhenDone() {
    std::weak_ptr<SettingsFacebookButton> weak = weak_from_this();
    return [weak](bool) {
        if (auto self = weak.lock()) self->refresh();
    };
}

}  // namespace game
