/*
 * Builds the start menu and turns its button presses into navigation. On opening it binds the
 * counters, hides the buttons ruled out for this build and then checks the daily bonus, which may
 * book the wheel a few frames later. Presses arrive in formAction by button name: a pack button
 * sets the current pack and opens the mode selection, and the others open a form, a service or a
 * link. GameStore holds the bonus date and the free spins, so both outlast any one menu object.
 */
#include "game/forms/GameMainMenuForm.hpp"

#include <memory>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/Preloader.hpp"
#include "framework/extensions/IAmbrixFaceBookInterface.hpp"
#include "game/GameEngine.hpp"
#include "game/GameLeaderboards.hpp"
#include "game/GameLifes.hpp"
#include "game/GameMedals.hpp"
#include "game/GameStore.hpp"
#include "game/forms/DailyBonus.hpp"
#include "game/forms/MainMenuNames.hpp"
#include "game/forms/MenuButtonRules.hpp"
#include "game/forms/MoreGamesLinks.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Button.hpp"
#include "platform/tween/Tweener.hpp"

namespace game {

namespace Names = MainMenuNames;
using ambrix::AmbrixGameFramework;
using ambrix::AmbrixGameFrameworkAddons;

std::optional<std::string> GameMainMenuForm::packOfButton(const std::string& name) {
    const std::string prefix = Names::PLAY_BTN_PREFIX;
    // Exactly one character may follow the prefix. With the prefix "play_btn_0", "play_btn_03"
    // passes while "play_btn_012" is refused for its length.
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    const char digit = name.back();
    // The upper bound is built from the digit '0', so it works only while the pack count stays
    // below ten. A '0' is refused, as packs count from 1.
    if (digit < '1' || digit > '0' + Names::PACKS) return std::nullopt;
    return std::string(1, digit);
}

void GameMainMenuForm::formOpened() {
    bindCounters();
    applyButtonRules();
    initBonusGame();
}

void GameMainMenuForm::formClosed() {
    // The whole game's tweens: the menu is disposed mid-gate, before the gate's opening
    // animation starts, so that one is not among them.
    tween::Tweener::instance().removeAll();
}

// Each new menu has its own text fields, so they must be handed over again at every opening.
void GameMainMenuForm::bindCounters() const {
    auto& store = GameStore::instance();
    store.addTextFieldToUpdate(GameStore::COINTS, getFormTextFieldByName(Names::TXT_TOTAL_COINTS));
    store.addTextFieldToUpdate(GameStore::CRYSTALS, getFormTextFieldByName(Names::TXT_CRYSTAL));
    GameLifes::instance().addTextFiledsToUpdate(getFormTextFieldByName(Names::TXT_LIFE),
                                                getFormTextFieldByName(Names::TXT_LIFE_TIME));
}

void GameMainMenuForm::applyButtonRules() const {
    auto& core = AmbrixGameFramework::instance();
    // The rules see only the game type, the partner and whether this is Android; they answer with
    // button names, so renaming a button in the layout affects them too.
    const auto hidden = hiddenMenuButtons(
        {AmbrixGameFrameworkAddons::instance().game_type(), ambrix::Preloader::parthner(), core.isAndroid()});
    for (const auto& button : formButtons()) {
        button->setAlpha(1);
        if (hidden.contains(button->name())) {
            button->setVisible(false);
            // Hiding and blocking touches are set together, so a ruled-out button neither shows
            // nor reacts.
            button->setTouchable(false);
        }
    }
}

void GameMainMenuForm::initBonusGame() {
    auto& store = GameStore::instance();
    const auto now = static_cast<double>(platform::Runtime::instance().clock().wallMs());
    double last = store.getBonusLastData();
    // A new player starts counting from the first visit.
    if (last == 0) {
        store.setBonusLastData(now);
        // The elapsed time is then 0 on the first visit, instead of the whole span since the
        // clock's epoch.
        last = now;
    }
    const std::uint32_t spins = DailyBonus::spins(now - last);
    // The stored date stays untouched when nothing is granted. Moving it at every visit would
    // restart the wait, and a player who looks in often would never reach the bonus.
    if (spins == 0) return;
    AmbrixGameFrameworkAddons::instance().facebook().event(EVERYDAY_BONUS_EVENT);
    // The date is saved before the wheel is booked, so a menu rebuilt within those few frames
    // counts from now and not from the old date.
    store.setBonusLastData(now);
    // Granted spins add to those still held: 2 left and 3 granted make 5.
    store.setWheelOfFortune(store.getWheelOfFortune() + spins);
    GameMedals::instance().unlock(RETURN_MEDAL, 100);
    std::weak_ptr<GameMainMenuForm> weak = std::static_pointer_cast<GameMainMenuForm>(shared_from_this());
    AmbrixGameFramework::instance().delay(
        [weak] {
            auto menu = weak.lock();
            if (menu && !menu->released()) menu->openWheel(true);
        },
        BONUS_WHEEL_DELAY);
}

void GameMainMenuForm::openWheel(bool everyDayBonus) const {
    ambrix::FormParams params{everyDayBonus};
    // The bonus wheel closes itself once its free spins are used up.
    if (everyDayBonus) params.emplace_back(true);
    AmbrixGameFramework::instance().goToForm(Names::FARTUNE, std::move(params));
}

void GameMainMenuForm::formAction(const std::string& value) {
    auto& core = AmbrixGameFramework::instance();
    // Pack names are tried first and the fixed names after them; a name that matches none does
    // nothing.
    if (auto pack = packOfButton(value)) {
        // Set first: the mode selection shows the current pack when it is built.
        GameEngine::instance().setCurrentPackID(*pack);
        core.goToForm(Names::SELECT_MODE);
    } else if (value == Names::SETTINGS_BTN) {
        core.goToForm(Names::SETTINGS);
    } else if (value == Names::MEDALS_BTN) {
        GameMedals::instance().show();
    } else if (value == Names::TOPSCORE_BTN) {
        GameLeaderboards::instance().showByID(GameLeaderboards::TOP_SCORE);
    } else if (value == Names::FARTUNE_BTN) {
        openWheel(false);
    } else if (value == Names::MOREGAMES_BTN) {
        openMoreGames();
    }
}

void GameMainMenuForm::openMoreGames() const {
    auto& core = AmbrixGameFramework::instance();
    auto& hub = AmbrixGameFrameworkAddons::instance();
    if (core.isNuvo()) {
        hub.getUrl(core.isAndroid() ? MoreGamesLinks::GOOGLE_PLAY_DEVELOPER : MoreGamesLinks::APP_STORE_ARTIST);
        return;
    }
    auto api = ambrix::Preloader::_OrvenzaApi();
    auto links = ambrix::Preloader::_OrvenzaApiLinks();
    auto link = links ? links->constant(platform::PortalApi::TO_PORTAL_BY_MORE_GAMES) : std::nullopt;
    // The tests run left to right, so the link is read only when it exists. The portal's home page
    // opens when the API or the link is missing, or when navigateTo reports failure.
    if (!api || !link || !api->navigateTo(*link)) hub.getUrl(MoreGamesLinks::PORTAL_HOME);
}

}  // namespace game
