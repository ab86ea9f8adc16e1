/*
 * Drives the buttons that log the player in or, once logged in, invite friends. The login state is
 * asked from the connection each time and not stored; it picks the click's action, the caption and
 * the crystals shown, and updateButton() writes the last two to all registered widgets. Crystals
 * are granted only from the connection's answers, after a fresh login or a successful invitation.
 * Those answers can come late, so they carry a weak reference to _life and touch the button only
 * while it lives.
 */
#include "game/games/GameFaceBookButton.hpp"

#include <algorithm>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixGameFrameworkLocalisation.hpp"
#include "framework/core/LogText.hpp"
#include "framework/extensions/IAmbrixFaceBookInterface.hpp"
#include "framework/ui/AmbrixGameMultilanguageButton.hpp"
#include "framework/ui/AmbrixGameMultilanguageTextField.hpp"
#include "game/GameEngine.hpp"
#include "game/GameStore.hpp"
#include "game/games/GameFaceBookFriends.hpp"
#include "platform/pyrel/Button.hpp"
#include "platform/pyrel/TextField.hpp"

namespace game {

namespace {

constexpr const char* CRYSTALS = "crystals";
constexpr const char* SCORE_PLACEHOLDER = "{score}";

ambrix::IAmbrixFaceBookInterface& connection() { return ambrix::AmbrixGameFrameworkAddons::instance().facebook(); }
const GameStructure& rules() { return GameEngine::instance().getGameStructure(); }
std::string translated(const char* id) {
    return ambrix::AmbrixGameFramework::instance().localisation().getTranslationByWordId(id);
}

void show(const std::shared_ptr<pyrel::DisplayObject>& element) {
    if (!element) return;
    element->setVisible(true);
    element->setTouchable(true);
}

// Writes to every widget still there and drops the ones whose write fails.
template <class Widget, class Write>
void refresh(std::vector<std::weak_ptr<Widget>>& widgets, Write write) {
    // remove_if calls its test once per element, so the write can sit inside it: each live widget
    // is written once, and a failed write drops it in the same pass.
    widgets.erase(std::remove_if(widgets.begin(), widgets.end(),
                                 [&](const std::weak_ptr<Widget>& weak) {
                                     auto widget = weak.lock();
                                     return !widget || !write(*widget);
                                 }),
                  widgets.end());
}

}  // namespace

std::string GameFaceBookButton::getType() const { return connection().isLogin() ? INVITE : LOGIN; }

// Either widget may be gone already and is then not registered. The closing update writes to the
// widgets registered earlier as well.
void GameFaceBookButton::initButton(const std::weak_ptr<ambrix::AmbrixGameMultilanguageButton>& button,
                                    const std::weak_ptr<ambrix::AmbrixGameMultilanguageTextField>& hint) {
    if (auto widget = button.lock()) {
        show(widget->button());
        _buttonArray.push_back(button);
    }
    if (auto widget = hint.lock()) {
        show(widget->textFiled());
        _textArray.push_back(hint);
    }
    updateButton();
}

void GameFaceBookButton::click() {
    if (getType() == LOGIN) login();
    else invite();
}

void GameFaceBookButton::login(Handler handler) {
    // A player already logged in is not logging in: the connection answers true, but no
    // reward is due again.
    const bool alreadyIn = connection().isLogin();
    connection().login([life = std::weak_ptr<char>(_life), handler = std::move(handler), alreadyIn](bool loggedIn) {
        // When the button went away during the login, no reward is granted and the handler is not
        // called.
        if (!life.lock()) return;
        if (loggedIn && !alreadyIn) {
            const double reward = rules().bonuses().getConnect(CRYSTALS);
            grant(reward);
            // The player now counts as logged in, so this changes the caption and amount from
            // login to invitation.
            instance().updateButton();
            GameFaceBookFriends::setCrystalsBonusAfterRestore(reward);
        }
        if (handler) handler(loggedIn);
    });
}

void GameFaceBookButton::logout(Handler handler) {
    std::weak_ptr<char> life = _life;
    connection().logout([life, handler](bool loggedOut) {
        if (handler) handler(loggedOut);
        if (life.lock()) instance().updateButton();
    });
    if (handler) handler(true);
    updateButton();
}

void GameFaceBookButton::invite() {
    connection().invite(rules().facebookInviteUrl(), rules().facebookInviteImage(),
                        [life = std::weak_ptr<char>(_life)](const std::string& status, const std::string&) {
                            if (!life.lock() || status != INVITE_SUCCESS) return;
                            grant(instance().getCrystalsValue());
                            instance().updateButton();
                        });
}

void GameFaceBookButton::share() {
    std::string description = translated(SHARE_DESC);
    // Only the first placeholder is filled in; a translation without one is shared as it stands.
    if (auto at = description.find(SCORE_PLACEHOLDER); at != std::string::npos)
        description.replace(at, std::string(SCORE_PLACEHOLDER).size(), ambrix::logText(GameStore::instance().getTotalScore()));
    // Whatever the outcome, sharing grants nothing.
    connection().share(rules().facebookShareUrl(), rules().facebookShareImage(), translated(SHARE_TITLE), description,
                       [](const std::string&, const std::string&) {});
}

void GameFaceBookButton::updateButton() {
    // Both texts are worked out once before the loops, so all widgets show the same state.
    const std::string reward = ambrix::logText(getCrystalsValue());
    const std::string caption = getButtonTextID();
    refresh(_textArray, [&](ambrix::AmbrixGameMultilanguageTextField& hint) { return hint.setValue(reward); });
    refresh(_buttonArray, [&](ambrix::AmbrixGameMultilanguageButton& button) { return button.setId(caption); });
}

// Uses the same test as click(), so the amount shown belongs to the action a click would start.
double GameFaceBookButton::getCrystalsValue() const {
    const auto& bonuses = rules().bonuses();
    return getType() == LOGIN ? bonuses.getConnect(CRYSTALS) : bonuses.getInvite(CRYSTALS);
}

std::string GameFaceBookButton::getButtonTextID() const { return getType() == LOGIN ? CONNECT_WORD : INVITE_WORD; }

// The crystals are added first, so that a save made by checkSave() includes them.
void GameFaceBookButton::grant(double crystals) {
    auto& store = GameStore::instance();
    store.addCrystals(crystals);
    store.checkSave();
}

}  // namespace game
