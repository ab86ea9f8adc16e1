/*
 * Adds a life by video or for crystals, and ends both ways in finish(), which answers the opener.
 * The choice is made in addLife() at the tap; a video that was refused falls back to the crystal
 * purchase. When crystals are short, buyForCrystals() opens the shop and returns, and the shop's
 * answer comes back through the FORM_CLOSE listener, which runs the purchase again from its first
 * check. _videoShowing blocks both taps on the offer and shop answers while a video is pending.
 */
#include "game/forms/GameBuyLifeForm.hpp"

#include <nlohmann/json.hpp>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/core/LogText.hpp"
#include "framework/media/AmbrixGameFrameworkMusic.hpp"
#include "framework/ui/AmbrixGameMultilanguageTextField.hpp"
#include "game/GameEngine.hpp"
#include "game/GameLifes.hpp"
#include "game/GameSounds.hpp"
#include "game/GameStore.hpp"
#include "game/forms/ResultSocial.hpp"
#include "game/forms/RewardedVideo.hpp"

namespace game {

namespace {

constexpr const char* TXT_LIFE = "txt_life";
constexpr const char* TXT_LIFE_TIME = "txt_life_time";
constexpr const char* ADD_LIFE_HINT_TXT = "add_life_hint_txt";
constexpr const char* ADD_LIFE_BTN = "add_life_btn";
constexpr const char* FARTUNE_BTN = "fartune_btn";
constexpr const char* FACEBOOK_BTN = "facebook_btn";
constexpr const char* FACEBOOK_HINT_TXT = "facebook_hint_txt";
constexpr const char* BACK_BTN = "back_btn";

}  // namespace

GameBuyLifeForm::GameBuyLifeForm() : _social(ResultSocial::make()) {}

GameBuyLifeForm::~GameBuyLifeForm() = default;

double GameBuyLifeForm::price() const { return GameEngine::instance().getGameStructure().costLife(); }

std::optional<std::string> GameBuyLifeForm::requestedAction() const {
    const auto& params = formParams();
    if (!params || params->empty()) return std::nullopt;
    // A parameter of another type gives null here rather than an exception, and is treated as no
    // request.
    const auto* request = std::any_cast<nlohmann::json>(&params->front());
    if (request == nullptr || !request->is_object()) return std::nullopt;
    auto action = request->find(REQUEST_ACTION);
    if (action == request->end() || !action->is_string()) return std::nullopt;
    return action->get<std::string>();
}

void GameBuyLifeForm::formOpened() {
    GameLifes::instance().addTextFiledsToUpdate(getFormTextFieldByName(TXT_LIFE), getFormTextFieldByName(TXT_LIFE_TIME));
    if (auto hint = getFormMultilanguageTextFieldByName(ADD_LIFE_HINT_TXT)) {
        (void)hint->setValue(ambrix::logText(price()));
        // The price is set in either case; a ready video only changes the hint's word.
        if (RewardedVideo::instance().isReady()) (void)hint->setId(REWARDS_WORD);
    }
    _social->initButton(getFormMultilanguageButtonByName(FACEBOOK_BTN),
                        getFormMultilanguageTextFieldByName(FACEBOOK_HINT_TXT));
    // The bus outlives the popup, so its listener holds the form weakly and looks it up on each
    // event.
    std::weak_ptr<GameBuyLifeForm> weak = std::static_pointer_cast<GameBuyLifeForm>(shared_from_this());
    _popUpClose = ambrix::AmbrixGameFramework::instance().addEventListener(
        ambrix::FrameworkEvents::FORM_CLOSE, [weak](const platform::Event& event) {
            if (auto form = weak.lock()) form->handlerPopUpClose(event);
        });
}

void GameBuyLifeForm::formClosed() { _popUpClose = {}; }

void GameBuyLifeForm::formAction(const std::string& value) {
    auto& core = ambrix::AmbrixGameFramework::instance();
    if (value == ADD_LIFE_BTN) {
        addLife();
    } else if (value == FARTUNE_BTN) {
        core.goToForm(FARTUNE_FORM, ambrix::FormParams{false});
    } else if (value == FACEBOOK_BTN) {
        _social->click();
    } else if (value == BACK_BTN) {
        close();
    }
}

// Whatever the offer said when the popup opened, the video is used when it is ready now.
void GameBuyLifeForm::addLife() {
    if (_videoShowing) return;
    if (RewardedVideo::instance().isReady()) {
        watchVideo();
    } else {
        buyForCrystals();
    }
}

void GameBuyLifeForm::watchVideo() {
    // Set before show(), so the callback finds it already true and can clear it, however soon it
    // runs.
    _videoShowing = true;
    ambrix::AmbrixGameFramework::instance().music().activate(false);
    std::weak_ptr<GameBuyLifeForm> weak = std::static_pointer_cast<GameBuyLifeForm>(shared_from_this());
    RewardedVideo::instance().show([weak](RewardedVideo::Outcome outcome) {
        // The music and an earned life do not depend on the popup still being there.
        ambrix::AmbrixGameFramework::instance().music().activate(true);
        // addOneLife() is called only for a watched video, and its result decides the sound alone:
        // finish() still runs below when no life was added.
        if (outcome == RewardedVideo::Outcome::Watched && GameLifes::instance().addOneLife()) {
            playGameSound(ADD_LIFE_SOUND);
        }
        auto form = weak.lock();
        if (!form || form->closing() || form->released()) return;
        // Cleared before the outcome is handled, so that a popup that stays open, as after a
        // refused video sent on to the shop, accepts taps and shop answers again.
        form->_videoShowing = false;
        switch (outcome) {
            case RewardedVideo::Outcome::Watched: form->finish(); break;
            case RewardedVideo::Outcome::NotWatched: form->close(); break;
            // Nothing was shown: the life can still be bought.
            case RewardedVideo::Outcome::Refused: form->buyForCrystals(); break;
        }
    });
}

void GameBuyLifeForm::buyForCrystals() {
    auto& lifes = GameLifes::instance();
    // Lives came back meanwhile: nothing to buy, the opener can go on.
    if (lifes.lifes() >= lifes.maximum()) {
        finish();
        return;
    }
    auto& store = GameStore::instance();
    // Read once, so the test, the request and the charge use the same amount.
    const double cost = price();
    if (store.getCrystals() < cost) {
        // With a cost of 50 and 30 held, the shop is asked for 50, the full balance needed and not
        // the missing 20, because it compares the request with all crystals held.
        nlohmann::json request{{REQUEST_CRYSTAL, cost}, {REQUEST_ACTION, ADD_LIFE}};
        ambrix::AmbrixGameFramework::instance().goToForm(BUY_CRYSTALS_FORM, ambrix::FormParams{request});
        return;
    }
    // Reached only with lives below the maximum and enough crystals; holding exactly the cost
    // passes and leaves 0.
    store.addCrystals(-cost);
    store.checkSave();
    lifes.addOneLife();
    playGameSound(ADD_LIFE_SOUND);
    finish();
}

void GameBuyLifeForm::finish() {
    if (auto action = requestedAction()) close(*action);
}

void GameBuyLifeForm::handlerPopUpClose(const platform::Event& event) {
    if (closing() || _videoShowing) return;
    // A form closed without a value matches nothing here. On a match the lives, price and balance
    // are all checked afresh, as they may have changed while the shop was open.
    if (event.record().get<std::string>(VALUE) == ADD_LIFE) buyForCrystals();
}

}  // namespace game
