#pragma once
#include <any>
#include <memory>
#include <string>

#include "framework/forms/AmbrixGameFrameworkAbstractForm.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace ambrix {
class AmbrixGameFrameworkEffectConfetti;
}

namespace game {

// The "fartune" popup: a wheel of sixteen crystal prizes, spun with a free spin while any
// are held, else for crystals (sending the player to the crystal shop when short and
// spinning on its "spin" answer). The prize is the sector under the pointer when the
// wheel stops (FartuneSpin); from the price to the stop the player store keeps that prize,
// so a game ended meanwhile still gets it. Parameters: the daily-bonus header flag, then
// the value to close with; when that value is given the wheel also closes itself once the
// free spins are used up.
// Invariant: while the wheel turns neither the spin nor the back button acts, and once the
// popup is closing or disposed its spin credits nothing; closed, it forfeits the kept prize.
class GameFartuneForm : public ambrix::AmbrixGameFrameworkAbstractForm {
public:
    static constexpr const char* CLASS_PATH = "com.vortaline.game.forms.GameFartuneForm";
    // The answer it asks the crystal shop for, and the request keys.
    static constexpr const char* SPIN = "spin";
    static constexpr const char* REQUEST_CRYSTAL = "crystal";
    static constexpr const char* REQUEST_ACTION = "action";
    static constexpr const char* BUY_CRYSTALS_FORM = "buy_crystals";

    static constexpr const char* OPEN_SOUND = "AssetGameOver";
    static constexpr const char* SPIN_SOUND = "AssetFathuneStart";
    static constexpr const char* PRIZE_SOUND = "AssetAddCrystals";
    static constexpr const char* NO_PRIZE_SOUND = "AssetFarthuneFail";
    static constexpr const char* JACKPOT_SOUND = "AssetConfety";

    GameFartuneForm();
    ~GameFartuneForm() override;

    bool spinning() const { return _spinning; }
    // The wheel's angle in degrees as set, not normalised; 0 without a wheel.
    double wheelDegrees() const;
    const std::shared_ptr<ambrix::AmbrixGameFrameworkEffectConfetti>& confetti() const { return _confetti; }

protected:
    void formOpened() override;
    void formClosed() override;
    void formAction(const std::string& value) override;

private:
    struct Spin {
        double speed = 0;
    };

    void readParams();
    void centreWheel();
    void refreshButton();
    void spinRequest();
    void spin();
    void turn();
    void landed();
    void celebrateJackpot();
    void enableButtons(bool enabled);
    void handlerPopUpClose(const platform::Event& event);

    double _price = 0;
    bool _autoClose = false;
    // Empty when the opener gave none.
    std::any _closeValue;
    bool _spinning = false;
    // The tween's target: dropped on closing, which ends a spin in progress.
    std::shared_ptr<Spin> _spin;
    std::shared_ptr<ambrix::AmbrixGameFrameworkEffectConfetti> _confetti;
    platform::Subscription _popUpClose;
};

}  // namespace game
