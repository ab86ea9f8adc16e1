/*
 * Runs one round of play from the moment the layout is ready until the wheel or the result opens.
 * formReady binds the counters, reports the play, prepares the melody and builds the round, whose
 * events then drive the screen: steps update the counter, the first step fades the hint, and a
 * game over saves the score and goes on through later and showInterstitial to the next form.
 * Pop-ups answer through FORM_CLOSE, which either resumes the round or leads to the result.
 * Listeners and delayed calls hold the screen weakly, so they do not keep a closed one alive.
 */
#include "game/forms/GameLevelForm.hpp"

#include <exception>
#include <utility>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/extensions/AmbrixInterstitialModule.hpp"
#include "framework/extensions/IAmbrixFaceBookInterface.hpp"
#include "framework/media/AmbrixGameFrameworkMusic.hpp"
#include "game/GameEngine.hpp"
#include "game/GameLifes.hpp"
#include "game/GameStore.hpp"
#include "game/forms/FirstTargetHint.hpp"
#include "game/games/Game.hpp"
#include "game/games/GameEvents.hpp"
#include "game/games/midi/GameMidiManager.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/DisplayTracks.hpp"
#include "platform/pyrel/MovieClip.hpp"
#include "platform/pyrel/TextField.hpp"
#include "platform/tween/Tweener.hpp"

namespace game {
namespace {

// Element names are matched as plain strings against the layout, so a spelling changed here must
// change there as well, or the lookup finds nothing.
constexpr const char* TXT_COINTS = "txt_coints";
constexpr const char* TXT_TOTAL_COINTS = "txt_total_coints";
constexpr const char* TXT_CRYSTAL = "txt_crystal";
constexpr const char* TXT_LIFE = "txt_life";
constexpr const char* TXT_LIFE_TIME = "txt_life_time";
constexpr const char* TXT_CLOCK = "txt_clock";
constexpr const char* ICON_CLOCK = "icon_clock";
constexpr const char* HELP = "help";
constexpr const char* PLAY_EVENT_PREFIX = "play_";
constexpr const char* MELODY_PREFIX = "m";

ambrix::AmbrixGameFramework& core() { return ambrix::AmbrixGameFramework::instance(); }

}  // namespace

// The mode is read once, so GameEngine must hold the chosen one before this object is made. The
// pack may be null, and later code falls back to the engine's current pack id then.
GameLevelForm::GameLevelForm()
    : _pack(GameEngine::instance().getCurrentPack()), _mode(GameEngine::instance().getCurrentModeID()) {}

// shared_from_this needs an owning shared_ptr, so this cannot be called from the constructor.
std::weak_ptr<GameLevelForm> GameLevelForm::weakSelf() {
    return std::static_pointer_cast<GameLevelForm>(shared_from_this());
}

void GameLevelForm::later(std::uint32_t frames, std::function<void(GameLevelForm&)> call) {
    std::weak_ptr<GameLevelForm> weak = weakSelf();
    core().delay(
        [weak, call = std::move(call)] {
            auto self = weak.lock();
            // Both tests are needed: a form can be closed and released while some other owner
            // still keeps the object alive, and lock() alone would succeed then.
            if (self && !self->released()) call(*self);
        },
        frames);
}

void GameLevelForm::formReady() {
    _cointsAmountTxt = getFormTextFieldByName(TXT_COINTS);
    bindCounters();
    // With no pack the round counts as untimed, so the clock and its icon are hidden just as for a
    // pack that is not classic.
    const bool timed = _pack && _pack->classic();
    if (!timed) {
        if (auto clock = getFormTextFieldByName(TXT_CLOCK)) clock->setVisible(false);
        if (auto icon = getFormImageByName(ICON_CLOCK)) icon->setVisible(false);
    }
    std::weak_ptr<GameLevelForm> weak = weakSelf();
    _popUpClose = core().addEventListener(ambrix::FrameworkEvents::FORM_CLOSE, [weak](const platform::Event& event) {
        if (auto self = weak.lock()) self->handlerPopUpClose(event);
    });
    const std::string packId = _pack ? _pack->id() : GameEngine::instance().getCurrentPackID();
    // For pack "3" the event is "play_3_" followed by the mode id, and the melody below is "m3".
    ambrix::AmbrixGameFrameworkAddons::instance().facebook().event(PLAY_EVENT_PREFIX + packId + "_" + _mode);
    GameEngine::instance().setCurrentTryIndex();
    GameMidiManager::instance().initSound(MELODY_PREFIX + packId);
    createRound();
}

// The total coins, crystals and lives are never written by this screen; their fields are handed to
// GameStore and GameLifes. The run's own counter is not among them, as handlerNewSteps fills it.
void GameLevelForm::bindCounters() {
    auto& store = GameStore::instance();
    store.addTextFieldToUpdate(GameStore::COINTS, getFormTextFieldByName(TXT_TOTAL_COINTS));
    store.addTextFieldToUpdate(GameStore::CRYSTALS, getFormTextFieldByName(TXT_CRYSTAL));
    GameLifes::instance().addTextFiledsToUpdate(getFormTextFieldByName(TXT_LIFE), getFormTextFieldByName(TXT_LIFE_TIME));
}

void GameLevelForm::createRound() {
    try {
        _game = Game::create(getFormTextFieldByName(TXT_CLOCK));
    } catch (const std::exception& error) {
        // A round that cannot be built leaves the screen open with a null _game, which is why the
        // other methods test _game before using it.
        core().log("Error: GameLevelForm round not created:", std::string(error.what()));
        return;
    }
    if (!_game) return;
    std::weak_ptr<GameLevelForm> weak = weakSelf();
    // The listeners are in place before the round joins the display, so an event it sends while
    // being added already finds its handler.
    _steps = _game->addEventListener(GameEvents::GAME_STEPS, [weak](const platform::Event& event) {
        if (auto self = weak.lock()) self->handlerNewSteps(event);
    });
    _firstStep = _game->addEventListener(GameEvents::GAME_PIANO_FIRST_STEP, [weak](const platform::Event&) {
        if (auto self = weak.lock()) self->handlerFirstStep();
    });
    _gameOverSub = _game->addEventListener(GameEvents::GAME_CHANGE_PIANO_GAME_OVER, [weak](const platform::Event& event) {
        if (auto self = weak.lock()) self->handlerGameOver(event);
    });
    if (const auto& container = gameContainer()) container->addChild(_game);
    if (auto help = getFormMovieByName(HELP)) pointAtFirstTarget(*help, *_game);
}

void GameLevelForm::formClosed() {
    // The cap and the subscriptions go first, so nothing the round sends while it is being
    // disposed can reach a handler of a closing screen.
    _interstitialCap.cancel();
    _popUpClose = {};
    _steps = {};
    _firstStep = {};
    _gameOverSub = {};
    if (_game) {
        _game->removeFromParent(true);
        _game.reset();
    }
}

void GameLevelForm::handlerPopUpClose(const platform::Event& event) {
    const auto text = event.record().get<std::string>(VALUE);
    // FORM_CLOSE comes from the framework core, not from one particular pop-up, so a close without
    // a text value is ignored here.
    if (!text) return;
    if (*text == CONTINUE) {
        core().music().stopAllMusic();
        // The round was kept through the game over for this case; it resumes with its own state
        // and no new one is created.
        if (_game) _game->continueGame();
    } else if (*text == RESULT) {
        gameOver(RESULT_AFTER_WHEEL_DELAY);
    }
}

void GameLevelForm::handlerNewSteps(const platform::Event& event) {
    const double steps = event.record().number(GameEvents::STEPS).value_or(0);
    // The cast drops any fraction, so 12.9 shows as "12"; an event without a step count shows "0".
    if (auto field = _cointsAmountTxt.lock()) field->setText(std::to_string(static_cast<long long>(steps)));
    // No amount is passed from the event, so the credit follows the number of GAME_STEPS events
    // and not the step value they carry.
    GameStore::instance().addCoints();
}

void GameLevelForm::handlerFirstStep() {
    auto help = getFormMovieByName(HELP);
    if (!help) return;
    std::weak_ptr<pyrel::MovieClip> weakHelp = help;
    tween::Tweener::instance().to(
        help, {pyrel::tracks::alpha(*help, 0)},
        tween::Options::frames(HINT_FADE_FRAMES).onComplete([weakHelp] {
            // The clip leaves the display only after its fade; the weak handle covers a layout
            // disposed during those frames.
            if (auto clip = weakHelp.lock()) clip->removeFromParent(true);
        }));
}

void GameLevelForm::handlerGameOver(const platform::Event& event) {
    _currentScore = event.record().number(GameEvents::STEPS).value_or(0);
    _currentTimer = event.record().number(GameEvents::TIMER).value_or(0);
    const std::string packId = _pack ? _pack->id() : GameEngine::instance().getCurrentPackID();
    auto& store = GameStore::instance();
    // The score is stored before any waiting begins, so closing the screen during the delay or the
    // advert does not lose it.
    store.setScore(packId, _mode, _currentScore);
    // Taken now and carried by value, so the choice between wheel and result is fixed at game
    // over, whatever happens to the spins during the advert.
    const bool spinsHeld = store.getWheelOfFortune() > 0;
    later(GAME_OVER_DELAY, [spinsHeld](GameLevelForm& self) {
        std::weak_ptr<GameLevelForm> weak = self.weakSelf();
        self.showInterstitial([weak, spinsHeld] {
            auto screen = weak.lock();
            // The advert may answer after the screen has closed, so the screen is tested again
            // here; later only covered the wait before the advert.
            if (!screen || screen->released()) return;
            if (spinsHeld) {
                // The RESULT text passed along is the same value handlerPopUpClose waits for,
                // which is how the road leads from the wheel back to the result.
                core().goToForm(FARTUNE_FORM, ambrix::FormParams{false, std::string(RESULT)});
            } else {
                screen->gameOver(0);
            }
        });
    });
}

// The music rests while an advert may be on screen. Whichever comes first goes on: the
// advert's end or the cap; the other finds the answer taken.
void GameLevelForm::showInterstitial(std::function<void()> next) {
    core().music().activate(false);
    auto pending = std::make_shared<std::function<void()>>([next = std::move(next)] {
        core().music().activate(true);
        if (next) next();
    });
    auto answer = [pending] {
        // The function is taken out of the shared slot before it runs, so it runs once at most. If
        // the advert ends after 3 seconds, the timer firing at 5 seconds finds the slot empty and
        // does nothing.
        if (auto goOn = std::exchange(*pending, nullptr)) goOn();
    };
    _interstitialCap = platform::Runtime::instance().timers().once(INTERSTITIAL_ANSWER_CAP_MS, answer);
    ambrix::AmbrixGameFrameworkAddons::instance().interstitial().showInterstitial([answer](bool) { answer(); },
                                                                                  INTERSTITIAL_INTERVAL_MS);
}

void GameLevelForm::gameOver(std::uint32_t delay) {
    later(delay, [](GameLevelForm& self) {
        // Score and time are read when the delay ends, not when it is booked, so they are the ones
        // the latest game over stored.
        core().goToForm(RESULT_FORM, ambrix::FormParams{self._currentScore, self._currentTimer});
    });
}

}  // namespace game
