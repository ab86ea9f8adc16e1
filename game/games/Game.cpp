/*
 * Runs a round as a set of callbacks around one play field. The first completed row starts the two
 * timers and, in arcade rounds, a frame listener; from then on the schedule tweens the speed,
 * three factors are multiplied onto it, and each frame shifts the field by the product. Classic
 * rounds move one row for each completed row instead and end with the countdown. The field reports
 * done, wrong and escaped rows as events; the last two stop the round first and report the game
 * over after that.
 */
#include "game/games/Game.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "framework/extensions/AmbrixVibrationModule.hpp"
#include "framework/media/AmbrixGameFrameworkSound.hpp"
#include "game/GameEngine.hpp"
#include "game/GameMedals.hpp"
#include "game/GameStore.hpp"
#include "game/games/GameEvents.hpp"
#include "game/games/midi/GameMidiManager.hpp"
#include "game/games/piano/GamePiano.hpp"
#include "game/games/structure/ConfigElement.hpp"
#include "game/games/structure/PackStructure.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/TextField.hpp"

namespace game {

namespace {

// The game's sound store.
constexpr const char* MEDIA_STORE = "depositary_media";
constexpr const char* SOUND_TIK_TAK = "AssetTikTak";
constexpr const char* SOUND_ALERT = "AssetAlert";
constexpr const char* SOUND_MISS = "AssetMiss";
constexpr const char* SOUND_STOMPADON = "AssetStompadon";
constexpr const char* SOUND_SLOW = "AssetBonusSlow";
constexpr const char* SOUND_FARTHUNE = "AssetBonusFarthune";
constexpr const char* SOUND_ROTATE = "AssetRotateScreen";

// Frame counts and rates are written for this many frames per second.
constexpr double AUTHORED_RATE = 60;
constexpr double TIMER_INTERVAL_MS = 1000;
// At one tick a second this count lasts about 68 years, so in practice only a classic round, which
// sets its own count in init(), reaches the timer's end.
constexpr std::uint32_t TIMER_REPEATE = 2147483647;
// Last seconds of a classic countdown that tick audibly.
constexpr double TIK_TAK_SECONDS = 5;
// A row is this many design pixels over the number of columns tall.
constexpr double ROWS_SPAN = 1024;
constexpr double STOMPADON_SOUNDS = 5;

// Frames of a classic one-row advance, of the pull-back, and of the slow-down's phases.
constexpr double ROW_STEP_FRAMES = 5;
constexpr double PULL_BACK_FRAMES = 10;
constexpr double SLOW_DOWN_FRAMES = 60;
constexpr double SLOW_HOLD_FRAMES = 120;
constexpr double SLOW_UP_FRAMES = 300;

// The first-crash medal of each pack.
const std::map<std::string, const char*>& firstCrashMedals() {
    static const std::map<std::string, const char*> medals{
        {"1", GameMedals::CRASH_FIRST_HOUSE}, {"2", GameMedals::CRASH_FIRST_CAR},
        {"3", GameMedals::CRASH_FIRST_TANK},  {"4", GameMedals::CRASH_FIRST_BOAT},
        {"5", GameMedals::CRASH_FIRST_ROCKET}, {"6", GameMedals::CRASH_FIRST_MOON_LAB}};
    return medals;
}

void playSound(const std::string& name, const std::string& channel = "") {
    auto media = ambrix::AmbrixGameFrameworkDepositaryManager::instance().getMedia(MEDIA_STORE, name);
    ambrix::AmbrixGameFramework::instance().sound().play(media, channel);
}

std::uint32_t newFrames(double frames) { return GameEngine::instance().getNewFrames(frames); }

// A schedule value as a number: numbers as they are, texts parsed; anything else, and a
// text that is no number, is 0.
double scheduleNumber(const nlohmann::json& item, const char* key) {
    auto found = item.find(key);
    if (found == item.end()) return 0;
    double value = found->is_number()   ? found->get<double>()
                   : found->is_string() ? ConfigElement::toNumber(found->get<std::string>())
                                        : 0;
    return std::isnan(value) ? 0 : value;
}

// The item's easing curve; no name gives the tweening facility's default curve.
std::string scheduleEasing(const nlohmann::json& item) {
    auto found = item.find("transition");
    return found != item.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace

// Works in two steps because init() hands out weak references to the round, and shared_from_this()
// needs an owning shared_ptr, which does not exist yet inside the constructor.
std::shared_ptr<Game> Game::create(std::shared_ptr<pyrel::TextField> classicTextField) {
    auto round = std::make_shared<Game>(Passkey{}, std::move(classicTextField));
    round->init();
    return round;
}

// The passkey type is private: make_shared can call this public constructor, but code outside the
// class has no way to name the first argument and has to go through create().
Game::Game(Passkey, std::shared_ptr<pyrel::TextField> classicTextField)
    : _classicTextField(classicTextField), _sound(GameMidiManager::instance()) {}

Game::~Game() = default;

std::weak_ptr<Game> Game::weakSelf() { return std::static_pointer_cast<Game>(shared_from_this()); }

void Game::init() {
    auto& engine = GameEngine::instance();
    // The factor makes up for the real frame rate. At 30 frames per second it is 60 / 30 = 2: half
    // as many frames, each moving the field twice as far. It is read once here and kept for the
    // round.
    const double frameRate = platform::Runtime::instance().nativeStage().frameRate();
    // At rate 0 (in the background) nothing runs; the factor then counts as at 60.
    _frameRateKof = frameRate > 0 ? AUTHORED_RATE / frameRate : 1;
    _pack = engine.getCurrentPack();
    // From here on _pack is used without a null check, so a missing pack is traced and replaced by
    // one built from an empty element.
    if (!_pack) {
        platform::Runtime::instance().trace().write("Game: no pack " + engine.getCurrentPackID());
        _pack = std::make_shared<const PackStructure>(ConfigElement());
    }
    _inversion = _pack->inversion() ? -1 : 1;
    _classic = _pack->classic();
    // With 4 columns a row is 1024 / 4 = 256 design pixels tall; without columns the height is 0
    // instead of a division by zero.
    _tileHeight = _pack->amontColons() > 0 ? ROWS_SPAN / _pack->amontColons() : 0;

    // The callbacks below capture this weak reference. The round owns the timers and subscriptions
    // that hold them, so a strong reference would form a cycle and keep the round alive.
    std::weak_ptr<Game> weak = weakSelf();
    engine.setCurretnGame(weak);

    // Before the field exists, so the round hears a direction change before the field.
    auto& core = ambrix::AmbrixGameFramework::instance();
    _rotationStart = core.addEventListener(GameEvents::GAME_PIANO_ROTATION_START, [weak](const platform::Event&) {
        if (auto round = weak.lock()) round->handlerRotationStart();
    });
    _rotationStop = core.addEventListener(GameEvents::GAME_PIANO_ROTATION_STOP, [weak](const platform::Event&) {
        if (auto round = weak.lock()) round->handlerRotationStop();
    });
    _changeDirection = core.addEventListener(GameEvents::GAME_CHANGE_PIANO_DIRECTION, [weak](const platform::Event&) {
        if (auto round = weak.lock()) round->handlerChangePianoDirection();
    });

    _gameTimer = std::make_unique<ambrix::AmbrixGameFrameworkTimer>(
        TIMER_INTERVAL_MS, TIMER_REPEATE,
        [weak](double, double counter) {
            if (auto round = weak.lock()) round->handlerOnTimer(counter);
        },
        [weak](double, double) {
            if (auto round = weak.lock()) round->handlerOnComplete();
        });
    // A rotation of 0 (or less) gives a timer that never ticks.
    _rotationTimer = std::make_unique<ambrix::AmbrixGameFrameworkTimer>(
        _pack->rotation() * TIMER_INTERVAL_MS, TIMER_REPEATE, [weak](double, double) {
            if (auto round = weak.lock()) round->handlerOnRotate();
        });

    const ModeStructure& mode = _pack->getMode(engine.getCurrentModeID());
    if (_classic) {
        _direction = !_pack->inversion();
        // Replaces the practically endless count, so that the timer completes, and the round ends,
        // after the mode's own time.
        _gameTimer->setRepeate(platform::toUnsignedCount(mode.time()));
        if (auto clock = _classicTextField.lock())
            clock->setText(ambrix::AmbrixGameFrameworkAddons::instance().getTimeFormatMinures(mode.time()));
    } else {
        _speeds = mode.speed().speeds();
        // Agrees with the starting speed of 0, which handlerArcadeUpdate() counts as down, so a
        // first frame at 0 sends no direction change.
        _direction = true;
    }

    _piano = std::make_shared<GamePiano>(_direction);
    _lineDone = _piano->addEventListener(GameEvents::GAME_PIANO_LINE_DONE, [weak](const platform::Event&) {
        if (auto round = weak.lock()) round->handlerLineDone();
    });
    _lineOutOfScreen = _piano->addEventListener(GameEvents::GAME_PIANO_LINE_OUT_OF_SCREEN, [weak](const platform::Event& event) {
        if (auto round = weak.lock()) round->handlerLineOutOfScreen(event.record().number(GameEvents::DY).value_or(0));
    });
    _lineWrong = _piano->addEventListener(GameEvents::GAME_PIANO_LINE_WRONG, [weak](const platform::Event&) {
        if (auto round = weak.lock()) round->handlerLineWrong();
    });
    addChild(_piano);
}

// A schedule speed of 10 during a turn, at the bottom of the slow-down and while running back
// gives 10 * 0.2 * 0.5 * 0.8 = 0.8. The factors stay above 0, so the sign, and with it the
// direction, comes from _speed alone.
double Game::getSpeed() const { return _speed * _rotationFlag * _speedKof * _slowForBackKof; }

std::shared_ptr<GameBgElements> Game::bgElements() const { return _piano ? _piano->bgElements() : nullptr; }

void Game::udpateSpeed(double dy, bool correct) {
    if (_piano) _piano->updateSpeed(dy, correct);
}

void Game::activate() {
    _activated = true;
    _gameTimer->start();
    _rotationTimer->start();
    _speedTween.resume();
    if (_classic) return;
    // Applies a schedule key without waiting for the timer's next tick. This happens on each
    // resume as well, so each resume also moves the schedule on by one key.
    handlerOnTimer(_gameTimer->counter());
    std::weak_ptr<Game> weak = weakSelf();
    _enterFrame = addEventListener(ENTER_FRAME, [weak](const platform::Event&) {
        if (auto round = weak.lock()) round->handlerArcadeUpdate();
    });
}

// Of the tweens only the schedule's is paused. Moves and the slow-down run on, which is what lets
// the pull-back play after handlerLineOutOfScreen() has stopped the round.
void Game::deactivate() {
    _activated = false;
    _gameTimer->stop();
    _rotationTimer->stop();
    _speedTween.pause();
    _enterFrame = {};
}

void Game::pause(bool how) {
    // Asking for the present state does nothing. A new round counts as not paused although it is
    // idle, so pause(false) alone does not start it.
    if (how == _paused || disposed()) return;
    _paused = how;
    if (_piano) _piano->pause(how);
    if (how)
        deactivate();
    else
        activate();
}

// A pack whose id is not in the table unlocks nothing.
void Game::checkMedals() const {
    auto medal = firstCrashMedals().find(_pack->id());
    if (medal != firstCrashMedals().end()) GameMedals::instance().unlock(medal->second);
}

void Game::handlerLineDone() {
    if (!_activated) {
        activate();
        checkMedals();
        dispatchEventWith(GameEvents::GAME_PIANO_FIRST_STEP);
        // The host may have ended the round on the first step.
        if (disposed()) return;
    }
    // With 4 columns and no inversion this moves the field by 256 pixels over 5 authored frames;
    // an inverted pack moves it by -256.
    if (_classic) moveTo(_inversion * _tileHeight, true, ROW_STEP_FRAMES);
}

void Game::handlerArcadeUpdate() {
    // Counts frames as if at 60 per second, starting from 1: at 30 frames per second each real
    // frame adds 2. The time reported at the game over thus does not depend on the frame rate.
    _timer += _frameRateKof;
    double s = getSpeed();
    bool down = s >= 0;
    // Going from a speed of 2 to -1 turns down to false. _direction is stored before the event
    // goes out because handlerChangePianoDirection() compares it in slowForBack(). The value of s
    // was taken earlier, so the new factor counts from the next frame.
    if (down != _direction) {
        _direction = down;
        ambrix::AmbrixGameFramework::instance().dispatchEventWith(GameEvents::GAME_CHANGE_PIANO_DIRECTION, false,
                                                                 platform::EventData{{GameEvents::DIRECTION, down}});
        if (disposed()) return;
    }
    udpateSpeed(s * _frameRateKof, true);
}

void Game::handlerOnTimer(double counter) {
    if (_classic) {
        // Counts 5 to 1 play the tick and 0 plays the alert; above 5 only the clock text changes.
        if (counter <= TIK_TAK_SECONDS) playSound(counter == 0 ? SOUND_ALERT : SOUND_TIK_TAK);
        if (auto clock = _classicTextField.lock())
            clock->setText(ambrix::AmbrixGameFrameworkAddons::instance().getTimeFormatMinures(counter));
        return;
    }
    // The key is looked up before the tick moves on, so the first call of a round reads key "0".
    applyScheduleKey();
    ++_speedCurrentTick;
}

// Schedule keys are tick numbers written as text. A tick without an entry leaves the present
// speed, and a change still running, as they are.
void Game::applyScheduleKey() {
    if (!_speeds.is_object()) return;
    auto item = _speeds.find(std::to_string(_speedCurrentTick));
    if (item == _speeds.end() || !item->is_object()) return;
    // A draw of 0.73 gives 1 + floor(3.65) = 4 and so the sound AssetStompadon4.
    double roar = 1 + std::floor(platform::Runtime::instance().random().next() * STOMPADON_SOUNDS);
    playSound(SOUND_STOMPADON + std::to_string(static_cast<int>(roar)), STOMPADON_CHANNEL);
    _speedGoal = scheduleNumber(*item, "speed");
    // The boost is the length of the change in seconds: 2 gives floor(60 * 2) = 120 authored
    // frames. A negative one counts as 0.
    _speedBoostKof = std::max(0.0, scheduleNumber(*item, "boost"));
    // The change starts from the present speed and replaces one still running.
    _speedObject->speed = _speed;
    _speedTween.kill();
    std::weak_ptr<Game> weak = weakSelf();
    // The tween drives a small record and the round copies the value from it, so the tweener needs
    // no strong reference to the round.
    _speedTween = tween::Tweener::instance().to(
        _speedObject, {tween::field(*_speedObject, &SpeedObject::speed, _speedGoal)},
        tween::Options::frames(newFrames(std::floor(AUTHORED_RATE * _speedBoostKof)))
            .ease(scheduleEasing(*item))
            .onUpdate([weak] {
                if (auto round = weak.lock()) round->_speed = round->_speedObject->speed;
            }));
}

// The end of the countdown sends 0 as the time, where a wrong or escaped row sends _timer.
void Game::handlerOnComplete() {
    pause();
    reportGameOver(0);
}

void Game::reportGameOver(double timer) {
    dispatchEventWith(GameEvents::GAME_CHANGE_PIANO_GAME_OVER, false,
                      platform::EventData{{GameEvents::STEPS, _currentSteps}, {GameEvents::TIMER, timer}});
}

void Game::handlerLineWrong() {
    // Cleared at once, so a second wrong or escaped row in the same life reports nothing;
    // continueGame() sets it again.
    if (!_started) return;
    _started = false;
    // The round has to stop before the host hears of it. If the host called continueGame() from
    // within the event and the pause came afterwards, the new life would be stopped again.
    pause();
    reportGameOver(_timer);
    playSound(SOUND_MISS);
}

void Game::handlerLineOutOfScreen(double dy) {
    if (!_started) return;
    _started = false;
    pause();
    // Recycling is off here, so the row that escaped is still there to be brought back into view.
    moveTo(dy, false, PULL_BACK_FRAMES);
    reportGameOver(_timer);
    playSound(SOUND_MISS);
}

// Cuts the distance into equal parts and shifts the field by one part on each tween update: 256
// pixels in 5 parts are 5 shifts of 51.2. The tween serves as a frame counter; its value is not
// read.
void Game::moveTo(double dy, bool correct, double step) {
    // Never fewer than one part, so the division holds at any frame rate.
    std::uint32_t parts = std::max<std::uint32_t>(1, newFrames(step));
    double part = dy / parts;
    std::weak_ptr<Game> weak = weakSelf();
    tween::Tweener::instance().to(_moveCounter, {tween::field(*_moveCounter, &MoveCounter::value, 1)},
                                  tween::Options::frames(parts).ease("easeOutSine").onUpdate([weak, part, correct] {
                                      if (auto round = weak.lock()) round->udpateSpeed(part, correct);
                                  }));
}

void Game::handlerPianoTileDone(bool calc) {
    if (disposed()) return;
    // An uncounted tap still plays its sound, but neither raises the steps nor tells the host.
    if (calc) {
        ++_currentSteps;
        dispatchEventWith(GameEvents::GAME_STEPS, false, platform::EventData{{GameEvents::STEPS, _currentSteps}});
    }
    _sound.playSound();
}

void Game::handlerPianoBonusDone(double bonus) {
    if (disposed()) return;
    // Codes are whole numbers; anything else (a fraction, NaN) matches none of them.
    if (bonus == BONUS_SLOW) {
        slow();
    } else if (bonus == BONUS_BOMB) {
        vibrate();
        _sound.playSound();
        if (_piano) _piano->crash(true);
    } else if (bonus == BONUS_CRYSTALS) {
        GameStore::instance().addCrystals(CRYSTALS_BONUS);
    } else if (bonus == BONUS_ROTATE) {
        if (_piano) _piano->rotate();
    } else if (bonus == BONUS_WHEEL) {
        auto& store = GameStore::instance();
        store.setWheelOfFortune(store.getWheelOfFortune() + 1);
        playSound(SOUND_FARTHUNE);
    }
}

// Takes one second down to half speed, holds it for two and needs five to recover: 60 + 120 + 300
// authored frames, 8 seconds in all.
void Game::slow() {
    playSound(SOUND_SLOW);
    auto& tweens = tween::Tweener::instance();
    // Both phases tween the same record, so killing by target also removes a recovery that is
    // still waiting. A bonus taken at factor 0.5 goes back to 1 and starts over.
    tweens.killTweensOf(_slowObj.get());
    _slowObj = std::make_shared<SlowObject>();
    _speedKof = 1;
    std::weak_ptr<Game> weak = weakSelf();
    auto follow = [weak] {
        if (auto round = weak.lock()) round->_speedKof = round->_slowObj->kof;
    };
    std::shared_ptr<SlowObject> record = _slowObj;
    tweens.to(record, {tween::field(*record, &SlowObject::kof, SLOW_KOF)},
              tween::Options::frames(newFrames(SLOW_DOWN_FRAMES))
                  .ease("easeInCubic")
                  .onUpdate(follow)
                  .onComplete([weak, follow] {
                      auto round = weak.lock();
                      if (!round) return;
                      std::shared_ptr<SlowObject> slowed = round->_slowObj;
                      tween::Tweener::instance().to(slowed, {tween::field(*slowed, &SlowObject::kof, 1.0)},
                                                    tween::Options::frames(newFrames(SLOW_UP_FRAMES))
                                                        .delay(newFrames(SLOW_HOLD_FRAMES))
                                                        .ease("easeOutQuart")
                                                        .onUpdate(follow));
                  }));
}

// Only asks the field to turn. The round's own part in a turn hangs on the start and stop events,
// whoever asked for it.
void Game::handlerOnRotate() {
    if (_piano) _piano->rotate();
}

void Game::handlerRotationStart() {
    _rotationFlag = ROTATION_FLAG;
    // Pauses the field directly and not through Game::pause(), so the clocks run on and an arcade
    // round keeps scrolling at a fifth of its speed.
    if (_piano) _piano->pause();
    playSound(SOUND_ROTATE);
}

void Game::handlerRotationStop() {
    _rotationFlag = 1;
    if (!_piano) return;
    // If the round was paused during the turn, the field stays paused until the round resumes.
    if (!_paused) _piano->pause(false);
    // Despite its name the flag is true when the field stands at rotation 0 and false when it is
    // turned.
    _nowRotated = _piano->rotation() == 0;
    slowForBack();
}

// Rows going down on an upright field, or up on a turned one, make both flags equal and keep full
// speed. When they differ, a speed of 10 becomes 8.
void Game::slowForBack() { _slowForBackKof = _nowRotated == _direction ? 1 : SLOW_FOR_BACK; }

void Game::handlerChangePianoDirection() {
    vibrate();
    _sound.playSound();
    slowForBack();
}

void Game::vibrate() const { ambrix::AmbrixGameFrameworkAddons::instance().vibration().vibtate(); }

void Game::continueGame() {
    if (disposed()) return;
    // Set before the resume, so that the new life can report its own game over.
    _started = true;
    if (_classic) {
        pause(false);
        ambrix::AmbrixGameFramework::instance().dispatchEventWith(GameEvents::GAME_CONTINUE);
        return;
    }
    _sound.playSound();
    if (_piano) _piano->crash();
    pause(false);
    vibrate();
}

void Game::dispose() {
    if (disposed()) return;
    // The core outlives the round, so its subscriptions go first and no bus event reaches a round
    // that is half taken down.
    _rotationStart = {};
    _rotationStop = {};
    _changeDirection = {};
    _enterFrame = {};
    _gameTimer->destroy();
    _rotationTimer->destroy();
    _speedTween.kill();
    auto& tweens = tween::Tweener::instance();
    // These tweens run in the shared tweener and the round keeps no handle to them, so they are
    // found by their target records.
    tweens.killTweensOf(_slowObj.get());
    tweens.killTweensOf(_moveCounter.get());
    _lineDone = {};
    _lineOutOfScreen = {};
    _lineWrong = {};
    if (_piano) removeChild(_piano, true);
    _piano = nullptr;
    auto& engine = GameEngine::instance();
    // A newer round may have registered itself already; its registration must survive the disposal
    // of this one.
    if (engine.curretnGame().get() == this) engine.setCurretnGame({});
    pyrel::Sprite::dispose();
}

}  // namespace game
