#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/forms/AmbrixGameFrameworkAbstractForm.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/time/MillisecondTimers.hpp"

namespace pyrel {
class TextField;
}

namespace game {

class Game;
class PackStructure;

// The play screen: hosts one round of the current pack and mode in its game container,
// shows the run's steps (each one a coin), the coins, crystals and lives held and, in a
// timed pack, the clock; its tap hint points at the round's first target until the first
// step. At game over it saves the score, offers an interstitial and then opens the wheel
// of fortune (when free spins are held) or the result; a "continue" from the result
// resumes the same round.
//
// Invariant: once the screen is closed nothing it booked (delays, the hint's fade, the
// interstitial's answer) acts any more, and the round is off the display and disposed.
class GameLevelForm : public ambrix::AmbrixGameFrameworkAbstractForm {
public:
    static constexpr const char* CLASS_PATH = "com.vortaline.game.forms.GameLevelForm";
    // Return values the screen reacts to.
    static constexpr const char* CONTINUE = "continue";
    static constexpr const char* RESULT = "result";
    // Screens it opens.
    static constexpr const char* RESULT_FORM = "result";
    static constexpr const char* FARTUNE_FORM = "fartune";
    // Frames from a game over to the interstitial, from the wheel's "result" to the result.
    static constexpr std::uint32_t GAME_OVER_DELAY = 60;
    static constexpr std::uint32_t RESULT_AFTER_WHEEL_DELAY = 20;
    static constexpr std::uint32_t HINT_FADE_FRAMES = 10;
    // Least time between two adverts, and the longest the screen waits for one to end.
    static constexpr double INTERSTITIAL_INTERVAL_MS = 60000;
    static constexpr double INTERSTITIAL_ANSWER_CAP_MS = 5000;

    GameLevelForm();

    void showInterstitial(std::function<void()> next);
    void gameOver(std::uint32_t delay);

    const std::shared_ptr<Game>& game() const { return _game; }
    double currentScore() const { return _currentScore; }
    double currentTimer() const { return _currentTimer; }

protected:
    void formReady() override;
    void formClosed() override;

private:
    std::weak_ptr<GameLevelForm> weakSelf();
    // Runs `call` on this screen `frames` frames later, unless it is closed by then.
    void later(std::uint32_t frames, std::function<void(GameLevelForm&)> call);
    void bindCounters();
    void createRound();
    void handlerPopUpClose(const platform::Event& event);
    void handlerNewSteps(const platform::Event& event);
    void handlerFirstStep();
    void handlerGameOver(const platform::Event& event);

    std::shared_ptr<const PackStructure> _pack;
    std::string _mode;
    std::shared_ptr<Game> _game;
    std::weak_ptr<pyrel::TextField> _cointsAmountTxt;
    double _currentScore = 0;
    double _currentTimer = 0;
    platform::Subscription _popUpClose;
    platform::Subscription _steps;
    platform::Subscription _firstStep;
    platform::Subscription _gameOverSub;
    platform::TimerHandle _interstitialCap;
};

}  // namespace game
