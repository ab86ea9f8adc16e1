#pragma once
#include <memory>
#include <string>

#include "framework/forms/AmbrixGameFrameworkAbstractForm.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace ambrix {
class AmbrixGameFrameworkEffectConfetti;
}

namespace game {

class ResultSocial;

// The result popup over the paused round after each game over: the mode and pack, the
// run's score and the best, a continue of the round for crystals (priced in turn from the
// pack's list), a replay for a life, the way back to the menu, the wheel, the leaderboard
// and the social panel. Each opening adds the run's new steps to the pack total and
// reports the medals; a best score throws confetti. Parameters: the score, the timer.
// Invariant: the continue price is fixed when the screen is built; nothing it booked
// (pulse delays, bus listener) acts once it is disposed.
class GameCompleteForm : public ambrix::AmbrixGameFrameworkAbstractForm {
public:
    static constexpr const char* CLASS_PATH = "com.vortaline.game.forms.GameCompleteForm";
    // Close values: the one it returns, the ones it asks its popups for.
    static constexpr const char* CONTINUE = "continue";
    static constexpr const char* CONTINUES = "continues";
    static constexpr const char* REPLAY = "replay";

    GameCompleteForm();
    ~GameCompleteForm() override;

    double continueCost() const { return _continueCost; }
    const std::shared_ptr<ambrix::AmbrixGameFrameworkEffectConfetti>& confetti() const { return _confetti; }

protected:
    void formOpened() override;
    void formClosed() override;
    void formAction(const std::string& value) override;

private:
    double score() const;
    double timer() const;
    void showModeMarks();
    void showTexts();
    void showContinue();
    void celebrateBest();
    void showSocialPanel();
    void checkMedals();
    void handlerPopUpClose(const platform::Event& event);
    void continues();
    void replay();
    void backToMenu();
    void pulse();

    std::shared_ptr<ResultSocial> _social;
    double _continueCost = 0;
    std::shared_ptr<ambrix::AmbrixGameFrameworkEffectConfetti> _confetti;
    platform::Subscription _popUpClose;
};

}  // namespace game
