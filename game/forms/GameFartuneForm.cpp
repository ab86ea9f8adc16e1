/*
 * Runs one spin at a time from payment to payout. A spin is asked for by the button or by a popup
 * closing with the spin answer; both go through spinRequest, which takes a free spin or the price,
 * or opens the crystal shop. Then spin works out the landing angle in advance, stores its prize
 * and tweens a speed that turn applies to the wheel, and landed pays out and refreshes the
 * controls. The _spinning flag covers that whole stretch: it blocks a second spin and tells
 * formClosed whether a stored prize must be dropped.
 */
#include "game/forms/GameFartuneForm.hpp"

#include <nlohmann/json.hpp>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/core/LogText.hpp"
#include "framework/effects/AmbrixGameFrameworkEffectConfetti.hpp"
#include "framework/ui/AmbrixGameMultilanguageButton.hpp"
#include "framework/ui/AmbrixGameMultilanguageTextField.hpp"
#include "game/GameEngine.hpp"
#include "game/GameMedals.hpp"
#include "game/GameSounds.hpp"
#include "game/GameStore.hpp"
#include "game/forms/FartunePrizes.hpp"
#include "game/forms/FartuneSpin.hpp"
#include "platform/core/JsonText.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Button.hpp"
#include "platform/pyrel/CentrePivot.hpp"
#include "platform/pyrel/Image.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "platform/pyrel/TextField.hpp"
#include "platform/tween/Tweener.hpp"

namespace game {

namespace {

constexpr const char* WHEEL = "wheel";
constexpr const char* PIN_BTN = "pin_btn";
constexpr const char* PIN_HINT_TXT = "pin_hint_txt";
constexpr const char* HEADER_TXT = "header_txt";
constexpr const char* BACK_BTN = "back_btn";

// The highest prize of the table throws confetti and earns its medal.
constexpr double JACKPOT_PRIZE = 250;

// A parameter as a flag: true, or a text that is not empty.
bool flagOf(const std::any& value) {
    // The pointer form of any_cast gives null for another type instead of throwing, and it matches
    // only the exact stored type, so each kind of text needs its own test. Text counts by length
    // alone: "false" is a true flag. A number or a JSON null falls through to false.
    if (const auto* flag = std::any_cast<bool>(&value)) return *flag;
    if (const auto* text = std::any_cast<std::string>(&value)) return !text->empty();
    if (const auto* text = std::any_cast<const char*>(&value)) return *text != nullptr && **text != '\0';
    if (const auto* json = std::any_cast<nlohmann::json>(&value)) {
        return json->is_boolean() ? json->get<bool>() : json->is_string() && !json->get<std::string>().empty();
    }
    return false;
}

// A parameter as the text the wheel closes with: "true" for the flag true.
std::string textOf(const std::any& value) {
    if (const auto* flag = std::any_cast<bool>(&value)) return ambrix::logText(*flag);
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* text = std::any_cast<const char*>(&value)) return ambrix::logText(*text);
    if (const auto* json = std::any_cast<nlohmann::json>(&value)) return platform::plainText(*json);
    return {};
}

}  // namespace

// The price is read once, so the hint, the balance check and the deduction all use the same amount
// while the popup lives.
GameFartuneForm::GameFartuneForm() : _price(GameEngine::instance().getGameStructure().costPin()) {}

GameFartuneForm::~GameFartuneForm() = default;

double GameFartuneForm::wheelDegrees() const {
    auto wheel = getFormImageByName(WHEEL);
    return wheel ? wheel->rotation() * FartuneSpin::DEGREES_PER_RADIAN : 0;
}

void GameFartuneForm::formOpened() {
    playGameSound(OPEN_SOUND);
    if (auto hint = getFormMultilanguageTextFieldByName(PIN_HINT_TXT)) (void)hint->setValue(ambrix::logText(_price));
    // Auto-close is still off: the wheel never closes on opening.
    refreshButton();
    centreWheel();
    readParams();
    // The listener holds the popup weakly, so the subscription does not keep it alive.
    std::weak_ptr<GameFartuneForm> weak = std::static_pointer_cast<GameFartuneForm>(shared_from_this());
    _popUpClose = ambrix::AmbrixGameFramework::instance().addEventListener(
        ambrix::FrameworkEvents::FORM_CLOSE, [weak](const platform::Event& event) {
            if (auto form = weak.lock()) form->handlerPopUpClose(event);
        });
}

void GameFartuneForm::formClosed() {
    _popUpClose = {};
    // Tested before the flag is cleared below: only a spin still in progress has a stored prize to
    // forfeit, since landed drops its own.
    if (_spinning) GameStore::instance().dropSpinPrize();
    // The tween is found by the address of its target, so it is ended before that target is
    // released.
    if (_spin) tween::Tweener::instance().killTweensOf(_spin.get());
    _spin.reset();
    _spinning = false;
    if (_confetti) {
        _confetti->removeFromParent(true);
        _confetti.reset();
    }
}

void GameFartuneForm::readParams() {
    const auto& params = formParams();
    if (auto header = getFormMultilanguageTextFieldByName(HEADER_TXT)) {
        if (auto field = header->textFiled()) field->setVisible(params && !params->empty() && flagOf((*params)[0]));
    }
    if (!params || params->size() < 2) return;
    // One parameter serves twice: as a flag it switches automatic closing on, as text it is the
    // value handed back. An empty text therefore leaves the popup open until the back button is
    // used.
    _autoClose = flagOf((*params)[1]);
    _closeValue = textOf((*params)[1]);
}

// Turned about its middle, standing where the layout put it.
void GameFartuneForm::centreWheel() {
    auto wheel = getFormImageByName(WHEEL);
    if (!wheel) return;
    pyrel::centrePivot(*wheel);
    // A spin turns on from wherever the wheel stands, so this random start also affects where the
    // first one lands.
    wheel->setRotation(platform::Runtime::instance().random().next());
}

void GameFartuneForm::refreshButton() {
    const std::uint32_t spins = GameStore::instance().getWheelOfFortune();
    if (auto hint = getFormMultilanguageTextFieldByName(PIN_HINT_TXT)) {
        if (auto field = hint->textFiled()) field->setVisible(spins == 0);
    }
    // The count is shown only above one: 3 spins read "3", while 1 or 0 leaves the label blank,
    // and at 0 the price hint appears instead.
    if (auto button = getFormMultilanguageButtonByName(PIN_BTN)) {
        (void)button->setValue(spins > 1 ? ambrix::logText(spins) : " ");
    }
    if (spins == 0 && _autoClose) close(_closeValue);
}

void GameFartuneForm::formAction(const std::string& value) {
    if (value == PIN_BTN) {
        spinRequest();
    } else if (value == BACK_BTN && !_spinning) {
        close(_closeValue);
    }
}

void GameFartuneForm::enableButtons(bool enabled) {
    for (const char* name : {PIN_BTN, BACK_BTN}) {
        if (auto button = getFormButtonByName(name)) button->setEnabled(enabled);
    }
}

void GameFartuneForm::spinRequest() {
    // Needed besides the disabled buttons, because a popup's closing event also leads here.
    if (_spinning || closing()) return;
    auto& store = GameStore::instance();
    const std::uint32_t spins = store.getWheelOfFortune();
    // Free spins go first.
    if (spins > 0) {
        store.setWheelOfFortune(spins - 1);
        spin();
    } else if (store.getCrystals() >= _price) {
        store.addCrystals(-_price);
        spin();
    } else {
        // The request names the full price, not the shortfall: with a price of 50 and 30 crystals
        // held it asks for 50.
        nlohmann::json request{{REQUEST_CRYSTAL, _price}, {REQUEST_ACTION, SPIN}};
        ambrix::AmbrixGameFramework::instance().goToForm(BUY_CRYSTALS_FORM, ambrix::FormParams{request});
    }
}

// Called in the pass that took the price.
void GameFartuneForm::spin() {
    using namespace FartuneSpin;
    // Set before the tween is booked, since landed ignores a call that finds the flag down.
    _spinning = true;
    enableButtons(false);
    playGameSound(SPIN_SOUND);
    // The random extra varies the length of the spin, and with it the angle where the wheel stops.
    const double extra = platform::roundHalfUp(platform::Runtime::instance().random().next() * SPIN_EXTRA_FRAMES);
    const std::uint32_t frames = GameEngine::instance().getNewFrames(SPIN_FRAMES + extra);
    // Kept before the tween is booked: a spin of no frames lands inside the booking.
    const auto wheel = getFormImageByName(WHEEL);
    const double landing = wheel ? landingRadians(wheel->rotation(), frames) : 0;
    // The forecast needs the starting angle and the frame count, so both are fixed by now. Without
    // a wheel the angle is 0 here and in wheelDegrees, so the stored and the paid prize still
    // agree.
    GameStore::instance().keepSpinPrize(FartunePrizes::prizeAt(landing * DEGREES_PER_RADIAN));
    _spin = std::make_shared<Spin>(Spin{START_SPEED});
    std::weak_ptr<GameFartuneForm> weak = std::static_pointer_cast<GameFartuneForm>(shared_from_this());
    // The tween changes a speed, not an angle: each update lets turn move the wheel on by the
    // current speed, so the wheel slows as the speed eases towards END_SPEED.
    tween::Tweener::instance().to(_spin, {tween::field(*_spin, &Spin::speed, END_SPEED)},
                                  tween::Options::frames(frames)
                                      .ease(SPIN_EASE)
                                      .onUpdate([weak] {
                                          if (auto form = weak.lock()) form->turn();
                                      })
                                      .onComplete([weak] {
                                          if (auto form = weak.lock()) form->landed();
                                      }));
}

void GameFartuneForm::turn() {
    auto wheel = getFormImageByName(WHEEL);
    if (!wheel || !_spin || closing()) return;
    wheel->setRotation(FartuneSpin::turned(wheel->rotation(), _spin->speed));
}

void GameFartuneForm::landed() {
    if (!_spinning || closing() || released()) return;
    _spinning = false;
    enableButtons(true);
    // Read from the wheel's real angle rather than from the stored forecast. The two match only
    // while landingRadians follows the same steps as turn, so a change to one needs the same
    // change in the other.
    const double prize = FartunePrizes::prizeAt(wheelDegrees());
    auto& store = GameStore::instance();
    // Dropped in the pass that pays it, so one write does both.
    store.dropSpinPrize();
    if (prize > 0) {
        store.addCrystals(prize);
        store.checkSave();
        playGameSound(PRIZE_SOUND);
    } else {
        // Nothing is added: adding 0 would sound like crystals spent.
        GameMedals::instance().unlock(GameMedals::LOOSER);
        playGameSound(NO_PRIZE_SOUND);
    }
    if (prize == JACKPOT_PRIZE) celebrateJackpot();
    // Comes last because it may close the popup once the free spins are gone, and the prize must
    // be credited by then.
    refreshButton();
}

void GameFartuneForm::celebrateJackpot() {
    auto* renderer = ambrix::AmbrixGameFramework::instance().pyrel();
    if (!renderer) return;
    if (_confetti) _confetti->removeFromParent(true);
    _confetti = std::make_shared<ambrix::AmbrixGameFrameworkEffectConfetti>();
    // The confetti hangs on the stage, not on this popup, so formClosed has to remove it
    // explicitly.
    renderer->stage().addChild(_confetti);
    _confetti->start();
    playGameSound(JACKPOT_SOUND);
    GameMedals::instance().unlock(GameMedals::JACKPOT);
}

void GameFartuneForm::handlerPopUpClose(const platform::Event& event) {
    if (closing()) return;
    // A spin answer goes through the full request again, so the balance is checked anew and a
    // player who is still short is sent back to the shop.
    if (event.record().get<std::string>(VALUE) == SPIN) spinRequest();
}

}  // namespace game
