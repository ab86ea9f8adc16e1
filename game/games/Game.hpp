#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/timers/AmbrixGameFrameworkTimer.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/pyrel/DisplayObject.hpp"
#include "platform/tween/Tweener.hpp"

namespace pyrel {
class TextField;
}

namespace game {

class GamePiano;
class GameBgElements;
class GameMidiManager;
class PackStructure;

// One round of play: owns the play field, runs the round's clocks (the one-second clock,
// the automatic-turn clock and, in arcade rounds, the per-frame scroll), drives the speed
// schedule, applies the bonuses the player taps, counts steps and decides when a life is
// over. It reports to its host only by events sent on itself, and registers itself as the
// engine's current round while it lives.
//
// Invariants: the round is idle (nothing ticks, nothing scrolls) until its first completed
// row or a resume; `started` guards the game-over report, so one life reports at most one;
// after dispose() nothing of the round runs again: every later callback holds a weak
// reference and finds the round gone or disposed.
class Game : public pyrel::Sprite {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    // Bonus codes of the tile kinds.
    static constexpr int BONUS_SLOW = 2;
    static constexpr int BONUS_BOMB = 3;
    static constexpr int BONUS_CRYSTALS = 4;
    static constexpr int BONUS_ROTATE = 5;
    static constexpr int BONUS_WHEEL = 6;
    // Crystals of the crystal bonus.
    static constexpr double CRYSTALS_BONUS = 25;
    // Scroll factors while the field turns and while the rows run up the screen.
    static constexpr double ROTATION_FLAG = 0.2;
    static constexpr double SLOW_FOR_BACK = 0.8;
    // The slow-down's lowest factor.
    static constexpr double SLOW_KOF = 0.5;
    // The named sound channel of the speed-up roar: one roar at a time.
    static constexpr const char* STOMPADON_CHANNEL = "stompadon";

    // Builds a round of the current pack and mode and registers it as the current round;
    // `classicTextField` is the host's clock, written in classic rounds only.
    static std::shared_ptr<Game> create(std::shared_ptr<pyrel::TextField> classicTextField);
    Game(Passkey, std::shared_ptr<pyrel::TextField> classicTextField);
    ~Game() override;

    // A new life after a game over that was not a time-out.
    void continueGame();
    void pause(bool how = true);
    // Shifts the field by `dy` design pixels; `correct` recycles the rows that left it.
    void udpateSpeed(double dy = 0, bool correct = false);
    // A good tap; `calc` says whether it counts as a step.
    void handlerPianoTileDone(bool calc);
    // A tapped bonus, by its code.
    void handlerPianoBonusDone(double bonus);
    // The field's decoration and debris layer.
    std::shared_ptr<GameBgElements> bgElements() const;
    // The play field; nothing once disposed.
    const std::shared_ptr<GamePiano>& piano() const { return _piano; }
    void dispose() override;

    // The state the host and the tests read.
    bool classic() const { return _classic; }
    bool activated() const { return _activated; }
    bool paused() const { return _paused; }
    bool direction() const { return _direction; }
    std::uint32_t currentSteps() const { return _currentSteps; }
    double timer() const { return _timer; }
    double speed() const { return _speed; }
    double speedKof() const { return _speedKof; }
    double rotationFlag() const { return _rotationFlag; }
    double slowForBackKof() const { return _slowForBackKof; }
    // The scroll speed: the schedule's, slowed by a turn, the slow-down and running back.
    double getSpeed() const;

private:
    // Tween targets: the schedule speed, the slow-down factor, the counter of a move.
    struct SpeedObject {
        double speed = 0;
    };
    struct SlowObject {
        double kof = 1;
    };
    struct MoveCounter {
        double value = 0;
    };

    void init();
    std::weak_ptr<Game> weakSelf();
    void activate();
    void deactivate();
    void checkMedals() const;
    void moveTo(double dy, bool correct = false, double step = 10);
    void slow();
    void slowForBack();
    void vibrate() const;
    void reportGameOver(double timer);

    void handlerLineDone();
    void handlerLineWrong();
    void handlerLineOutOfScreen(double dy);
    void handlerArcadeUpdate();
    void handlerOnTimer(double counter);
    void applyScheduleKey();
    void handlerOnComplete();
    void handlerOnRotate();
    void handlerRotationStart();
    void handlerRotationStop();
    void handlerChangePianoDirection();

    std::shared_ptr<GamePiano> _piano;
    nlohmann::json _speeds;
    double _timer = 1;
    bool _activated = false;
    std::unique_ptr<ambrix::AmbrixGameFrameworkTimer> _gameTimer;
    std::unique_ptr<ambrix::AmbrixGameFrameworkTimer> _rotationTimer;
    std::uint32_t _currentSteps = 0;
    double _speed = 0;
    double _speedGoal = 0;
    double _speedBoostKof = 1;
    std::uint64_t _speedCurrentTick = 0;
    bool _nowRotated = true;
    std::shared_ptr<SlowObject> _slowObj = std::make_shared<SlowObject>();
    bool _direction = true;
    double _rotationFlag = 1;
    double _speedKof = 1;
    bool _paused = false;
    std::weak_ptr<pyrel::TextField> _classicTextField;
    bool _started = true;
    double _slowForBackKof = 1;
    double _frameRateKof = 1;
    std::shared_ptr<const PackStructure> _pack;
    std::shared_ptr<SpeedObject> _speedObject = std::make_shared<SpeedObject>();
    GameMidiManager& _sound;
    double _inversion = 1;
    bool _classic = false;
    double _tileHeight = 0;

    tween::TweenHandle _speedTween;
    std::shared_ptr<MoveCounter> _moveCounter = std::make_shared<MoveCounter>();
    platform::Subscription _rotationStart;
    platform::Subscription _rotationStop;
    platform::Subscription _changeDirection;
    platform::Subscription _enterFrame;
    platform::Subscription _lineDone;
    platform::Subscription _lineOutOfScreen;
    platform::Subscription _lineWrong;
};

}  // namespace game
