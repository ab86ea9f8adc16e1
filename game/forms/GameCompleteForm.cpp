/*
 * Shows a finished round's score with its marks, texts, medals and social panel, and offers to
 * continue, replay or leave. The score and timer are read from the form parameters; the pack, mode
 * and try index come from GameEngine. Continue and replay each try to pay at once and otherwise
 * open a shop with a request naming the action to answer with. That answer returns through the
 * FORM_CLOSE listener to the same method, which tests the payment again. The score is written to
 * the store by replay() and backToMenu(), not by continues().
 */
#include "game/forms/GameCompleteForm.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/core/LogText.hpp"
#include "framework/depositary/VirtualDisplayObject.hpp"
#include "framework/effects/AmbrixGameFrameworkEffectConfetti.hpp"
#include "framework/forms/FormValues.hpp"
#include "framework/extensions/IAmbrixFaceBookInterface.hpp"
#include "framework/ui/AmbrixGameMultilanguageButton.hpp"
#include "framework/ui/AmbrixGameMultilanguageTextField.hpp"
#include "game/GameEngine.hpp"
#include "game/GameLifes.hpp"
#include "game/GameSounds.hpp"
#include "game/GameStore.hpp"
#include "game/forms/ContinueOffer.hpp"
#include "game/forms/ResultMedals.hpp"
#include "game/forms/ResultSocial.hpp"
#include "platform/pyrel/Button.hpp"
#include "platform/pyrel/CentrePivot.hpp"
#include "platform/pyrel/DisplayTracks.hpp"
#include "platform/pyrel/Image.hpp"
#include "platform/pyrel/MovieClip.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "platform/pyrel/TextField.hpp"
#include "platform/tween/Tweener.hpp"

namespace game {

namespace {

constexpr const char* SOUND_CONFETTI = "AssetConfety";
constexpr const char* SOUND_NO_CRYSTALS = "AssetDontHaveCrystals";

// Forms it opens, and the request keys of the shops.
constexpr const char* FORM_MAIN_MENU = "main_menu";
constexpr const char* FORM_LEVEL = "level";
constexpr const char* FORM_BUY_CRYSTALS = "buy_crystals";
constexpr const char* FORM_BUY_LIFE = "buy_life";
constexpr const char* FORM_FARTUNE = "fartune";
constexpr const char* FORM_FB_FRIENDS = "fb_friends";
constexpr const char* REQUEST_CRYSTAL = "crystal";
constexpr const char* REQUEST_ACTION = "action";

// The layout's elements.
constexpr const char* FLAG = "flag";
constexpr const char* HEADER = "header";
constexpr std::array<const char*, 3> HEADS{"head1", "head2", "head3"};
constexpr const char* TITLE_TXT = "title_txt";
constexpr const char* SCORE_TXT = "score_txt";
constexpr const char* BEST_RESULT_TXT = "best_result_txt";
constexpr const char* CONTINUE_HINT_TXT = "continue_hint_txt";
constexpr const char* CONTINUE_BTN = "continue_btn";
constexpr const char* REPLAY_BTN = "replay_btn";
constexpr const char* BACK_BTN = "back_btn";
constexpr const char* TOPSCORE_BTN = "topscore_btn";
constexpr const char* FARTUNE_BTN = "fartune_btn";
constexpr const char* SHARE_BTN = "share_btn";
constexpr const char* FACEBOOK_BTN = "facebook_btn";
constexpr const char* FACEBOOK_HINT_TXT = "facebook_hint_txt";
constexpr const char* FRIENDS_BG = "friends_bg";
constexpr const char* INVITE_BTN = "invite_btn";
constexpr std::array<const char*, 4> SCORE_SLOTS{"score_01_txt", "score_02_txt", "score_03_txt", "score_04_txt"};
constexpr std::array<const char*, 4> SLOT_PICTURES{"img1", "img2", "img3", "img4"};

// The continue button's pulse, in frames at 60 per second.
constexpr double PULSE_SQUEEZE_FRAMES = 5;
constexpr double PULSE_RELEASE_DELAY = 10;
constexpr double PULSE_RELEASE_Y_FRAMES = 40;
constexpr double PULSE_RELEASE_X_FRAMES = 30;
constexpr double PULSE_PERIOD = 150;

// The mode's place among the flag's frames and the heads: easy, medium, hard.
std::size_t modeIndex(const std::string& mode) {
    // A mode that is neither medium nor hard, an unknown one included, takes index 0.
    if (mode == ModeStructure::MEDIUM) return 1;
    if (mode == ModeStructure::HARD) return 2;
    return 0;
}

double numberOf(const std::any& value) {
    // any_cast matches the exact stored type and converts nothing, so each numeric type a caller
    // may pass needs its own test. Another type, such as float, gives 0.
    if (const auto* d = std::any_cast<double>(&value)) return *d;
    if (const auto* i = std::any_cast<int>(&value)) return *i;
    if (const auto* u = std::any_cast<std::uint32_t>(&value)) return *u;
    return 0;
}

void hide(const std::shared_ptr<pyrel::DisplayObject>& element) {
    if (!element) return;
    element->setVisible(false);
    element->setTouchable(false);
}


}  // namespace

GameCompleteForm::GameCompleteForm() : _social(ResultSocial::make()) {}

GameCompleteForm::~GameCompleteForm() = default;

double GameCompleteForm::score() const {
    const auto& params = formParams();
    // The first parameter is the score; a form opened without parameters counts as 0.
    return params && !params->empty() ? numberOf((*params)[0]) : 0;
}

double GameCompleteForm::timer() const {
    const auto& params = formParams();
    // The second parameter is the timer, so two entries are needed before it can be read.
    return params && params->size() > 1 ? numberOf((*params)[1]) : 0;
}

void GameCompleteForm::formOpened() {
    showModeMarks();
    showTexts();
    showContinue();
    celebrateBest();
    showSocialPanel();
    checkMedals();
    if (!ambrix::AmbrixGameFrameworkAddons::instance().facebook().isSupport()) hide(getFormButtonByName(SHARE_BTN));
    GameStore::instance().checkSave();

    // The listener is booked after the panels are set up, when _continueCost already holds the
    // offer's price. It keeps only a weak reference, so the bus does not hold the form.
    std::weak_ptr<GameCompleteForm> weak = std::static_pointer_cast<GameCompleteForm>(shared_from_this());
    _popUpClose = ambrix::AmbrixGameFramework::instance().addEventListener(
        ambrix::FrameworkEvents::FORM_CLOSE, [weak](const platform::Event& event) {
            if (auto form = weak.lock()) form->handlerPopUpClose(event);
        });
}

void GameCompleteForm::formClosed() {
    // The confetti hangs on the stage and not in this form, so it would stay on screen after the
    // form closed if it were not removed here.
    if (_confetti) {
        _confetti->removeFromParent(true);
        _confetti.reset();
    }
    _popUpClose = {};
}

void GameCompleteForm::showModeMarks() {
    auto& engine = GameEngine::instance();
    const std::size_t mode = modeIndex(engine.getCurrentModeID());
    if (auto flag = getFormMovieByName(FLAG)) {
        flag->setCurrentFrame(mode);
        flag->pause();
    }
    for (std::size_t i = 0; i < HEADS.size(); ++i) {
        // Exactly one head shows: medium is index 1, so "head2" is visible and the other two are
        // not.
        if (auto head = getFormImageByName(HEADS[i])) head->setVisible(i == mode);
    }
    if (auto header = getFormMovieByName(HEADER)) {
        // Frames count from 0 and packs from 1, so pack 3 shows frame 2. An id that is not a
        // number counts as pack 1, and a number below 1 stays on frame 0 instead of going
        // negative.
        const auto pack = ambrix::FormValues::number(engine.getCurrentPackID()).value_or(1);
        header->setCurrentFrame(pack >= 1 ? static_cast<std::size_t>(pack - 1) : 0);
        header->pause();
    }
}

void GameCompleteForm::showTexts() {
    auto& engine = GameEngine::instance();
    auto pack = engine.getCurrentPack();
    if (auto title = getFormMultilanguageTextFieldByName(TITLE_TXT); title && pack) {
        const ModeStructure& mode = pack->getMode(engine.getCurrentModeID());
        (void)title->setValue(ambrix::logText(mode.time()));
        (void)title->setId(mode.name());
    }
    if (auto field = getFormTextFieldByName(SCORE_TXT)) field->setText(ambrix::logText(score()));
    if (auto best = getFormMultilanguageTextFieldByName(BEST_RESULT_TXT)) {
        // This is the best score as stored on opening; this form writes the new one only when the
        // player replays or goes back to the menu.
        const double stored = GameStore::instance().getScore(engine.getCurrentPackID(), engine.getCurrentModeID());
        (void)best->setValue(ambrix::logText(stored));
    }
}

void GameCompleteForm::showContinue() {
    auto& engine = GameEngine::instance();
    auto pack = engine.getCurrentPack();
    const ContinueOffer offer = pack ? ContinueOffer::of(pack->continues(), engine.getCurrentTryIndex(),
                                                         pack->classic(), timer())
                                     : ContinueOffer{};
    // Kept so that continues() tests, requests and charges the very price shown here, even after a
    // visit to the shop.
    _continueCost = offer.price;
    auto hint = getFormMultilanguageTextFieldByName(CONTINUE_HINT_TXT);
    if (hint) (void)hint->setValue(ambrix::logText(offer.price));
    auto label = getFormMultilanguageButtonByName(CONTINUE_BTN);
    if (label) (void)label->setValue(offer.count());
    auto button = getFormButtonByName(CONTINUE_BTN);
    if (button) {
        // The pulse squeezes it about its middle.
        pyrel::centrePivot(*button);
        pulse();
    }
    if (offer.available) return;
    if (hint) hide(hint->textFiled());
    hide(button);
}

void GameCompleteForm::pulse() {
    // Each pulse books the next one, so this return is what ends the chain once the form is
    // released.
    if (released()) return;
    auto button = getFormButtonByName(CONTINUE_BTN);
    if (!button) return;
    auto& engine = GameEngine::instance();
    auto& tweener = tween::Tweener::instance();
    // The squeeze takes 5 frames and the release waits 10, so the two do not pull on the same
    // scale at once.
    tweener.to(button, {pyrel::tracks::scaleX(*button, 0.7), pyrel::tracks::scaleY(*button, 0.6)},
               tween::Options::frames(engine.getNewFrames(PULSE_SQUEEZE_FRAMES)).ease("easeOutSine"));
    const std::uint32_t release = engine.getNewFrames(PULSE_RELEASE_DELAY);
    // Height and width return in separate tweens because they take different times: counted from
    // the pulse's start, width is back at frame 10 + 30 = 40 and height at 10 + 40 = 50. The
    // button then rests until the next pulse at 150.
    tweener.to(button, {pyrel::tracks::alpha(*button, 1), pyrel::tracks::scaleY(*button, 1)},
               tween::Options::frames(engine.getNewFrames(PULSE_RELEASE_Y_FRAMES)).delay(release).ease("easeOutElastic"));
    tweener.to(button, {pyrel::tracks::scaleX(*button, 1)},
               tween::Options::frames(engine.getNewFrames(PULSE_RELEASE_X_FRAMES)).delay(release).ease("easeOutElastic"));
    // A weak reference, so a waiting pulse does not keep a closed form alive.
    std::weak_ptr<GameCompleteForm> weak = std::static_pointer_cast<GameCompleteForm>(shared_from_this());
    ambrix::AmbrixGameFramework::instance().delay(
        [weak] {
            if (auto form = weak.lock()) form->pulse();
        },
        engine.getNewFrames(PULSE_PERIOD));
}

void GameCompleteForm::celebrateBest() {
    auto& engine = GameEngine::instance();
    const double best = GameStore::instance().getScore(engine.getCurrentPackID(), engine.getCurrentModeID());
    // Equalling the best counts as well: with 120 stored, a score of 120 celebrates and 119 does
    // not. A score of 0 never does, even when nothing better is stored.
    if (score() <= 0 || score() < best) return;
    auto* renderer = ambrix::AmbrixGameFramework::instance().pyrel();
    // Without a renderer there is no stage to add the confetti to, and the sound is skipped along
    // with it.
    if (!renderer) return;
    _confetti = std::make_shared<ambrix::AmbrixGameFrameworkEffectConfetti>();
    renderer->stage().addChild(_confetti);
    _confetti->start();
    playGameSound(SOUND_CONFETTI);
}

void GameCompleteForm::showSocialPanel() {
    auto connect = getFormMultilanguageButtonByName(FACEBOOK_BTN);
    auto connectHint = getFormMultilanguageTextFieldByName(FACEBOOK_HINT_TXT);
    auto background = getFormImageByName(FRIENDS_BG);
    auto invite = getFormButtonByName(INVITE_BTN);
    // All social elements start hidden. The friends panel is tried first, and the connect button
    // is set up only when initFacebookFriends() returns false.
    hide(getFormButtonByName(FACEBOOK_BTN));
    if (connectHint) hide(connectHint->textFiled());
    hide(background);
    hide(invite);

    auto& engine = GameEngine::instance();
    ResultSocial::FriendsPanel panel{engine.getCurrentPackID(), engine.getCurrentModeID(), formContainerAbove(),
                                     background, invite, {}};
    for (std::size_t i = 0; i < SCORE_SLOTS.size(); ++i) {
        auto slot = getFormMultilanguageTextFieldByName(SCORE_SLOTS[i]);
        if (slot) hide(slot->textFiled());
        // A slot is added even when its text or picture is missing, so the panel has four entries
        // and entry i still belongs to SCORE_SLOTS[i] and SLOT_PICTURES[i].
        panel.slots.push_back({slot, virtualTemplate() ? virtualTemplate()->getChildrenByName(SLOT_PICTURES[i]) : nullptr});
    }
    if (!_social->initFacebookFriends(panel)) _social->initButton(connect, connectHint);
}

void GameCompleteForm::checkMedals() {
    auto& engine = GameEngine::instance();
    // A result after a continue counts only the steps made since the last result.
    const double newSteps = score() > engine.getStepsCounted() ? score() - engine.getStepsCounted() : 0;
    // Must follow the newSteps line, which needs the old count. With 0 counted, a score of 50
    // gives 50 new steps; a later result of 80 gives 30. A score below the count gives 0 new
    // steps, and max() keeps the count from falling.
    engine.setStepsCounted(std::max(score(), engine.getStepsCounted()));
    ResultMedals::check(engine.getCurrentPackID(), engine.getCurrentModeID(), score(), newSteps);
}

void GameCompleteForm::formAction(const std::string& value) {
    auto& core = ambrix::AmbrixGameFramework::instance();
    auto& engine = GameEngine::instance();
    // Continue and replay call the same methods as the shop answers in handlerPopUpClose(), so a
    // tap and an answer go through the same payment test.
    if (value == CONTINUE_BTN) {
        continues();
    } else if (value == REPLAY_BTN) {
        replay();
    } else if (value == BACK_BTN) {
        backToMenu();
    } else if (value == TOPSCORE_BTN) {
        _social->showLeaderboard(engine.getCurrentPackID(), engine.getCurrentModeID());
    } else if (value == FARTUNE_BTN) {
        core.goToForm(FORM_FARTUNE, ambrix::FormParams{false});
    } else if (value == SHARE_BTN) {
        _social->share();
    } else if (value == FACEBOOK_BTN) {
        _social->click();
    } else if (value == INVITE_BTN) {
        core.goToForm(FORM_FB_FRIENDS);
    }
}

void GameCompleteForm::handlerPopUpClose(const platform::Event& event) {
    // A closing result has answered already: it must not pay or spend twice.
    const auto value = event.record().get<std::string>(VALUE);
    if (!value || closing()) return;
    // These are the actions continues() and replay() put in their shop requests; values from other
    // forms match neither and are ignored.
    if (*value == CONTINUES) continues();
    else if (*value == REPLAY) replay();
}

void GameCompleteForm::continues() {
    auto& store = GameStore::instance();
    auto& core = ambrix::AmbrixGameFramework::instance();
    // Holding exactly the price is enough, and leaves 0 crystals.
    if (store.getCrystals() >= _continueCost) {
        auto& engine = GameEngine::instance();
        // The try index is one of the inputs ContinueOffer::of() takes, so the next result's offer
        // is worked out for the following try.
        engine.setCurrentTryIndex(engine.getCurrentTryIndex() + 1);
        store.addCrystals(-_continueCost);
        // The save check comes after the charge, so it sees the reduced balance, and before
        // close() hands the answer to the opener.
        store.checkSave();
        close(std::string(CONTINUE));
        return;
    }
    playGameSound(SOUND_NO_CRYSTALS);
    // The shop compares this amount with the crystals held, so it carries the whole price and not
    // the shortfall.
    nlohmann::json request{{REQUEST_CRYSTAL, _continueCost}, {REQUEST_ACTION, CONTINUES}};
    core.goToForm(FORM_BUY_CRYSTALS, ambrix::FormParams{request});
}

void GameCompleteForm::replay() {
    auto& core = ambrix::AmbrixGameFramework::instance();
    // This call is both the test and the taking of the life, so it must run once per replay. When
    // it fails, the score is not stored and the form stays open under the life popup.
    if (GameLifes::instance().getOneLife()) {
        auto& engine = GameEngine::instance();
        GameStore::instance().setScore(engine.getCurrentPackID(), engine.getCurrentModeID(), score());
        // Closes without a value, unlike continues(), because the new round is opened directly on
        // the next line.
        close();
        core.goToForm(FORM_LEVEL);
        return;
    }
    nlohmann::json request{{REQUEST_ACTION, REPLAY}};
    core.goToForm(FORM_BUY_LIFE, ambrix::FormParams{request});
}

void GameCompleteForm::backToMenu() {
    auto& engine = GameEngine::instance();
    // Stored before closing, while the form that supplies score() is still open. Leaving for the
    // menu costs neither a life nor crystals, so nothing is tested first.
    GameStore::instance().setScore(engine.getCurrentPackID(), engine.getCurrentModeID(), score());
    close();
    ambrix::AmbrixGameFramework::instance().goToForm(FORM_MAIN_MENU);
}

}  // namespace game
