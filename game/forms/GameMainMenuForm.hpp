#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "framework/forms/AmbrixGameFrameworkAbstractForm.hpp"

namespace game {

// The start screen: the player's coins, crystals and lives, the six pack buttons that
// open the mode selection, the settings, medals, leaderboard and wheel buttons, and the
// daily bonus, checked at every build, which grants free spins and opens the wheel.
// The wheel opened after the bonus waits on a weak handle, so a menu disposed meanwhile
// opens nothing.
class GameMainMenuForm : public ambrix::AmbrixGameFrameworkAbstractForm {
public:
    static constexpr const char* CLASS_PATH = "com.vortaline.game.forms.GameMainMenuForm";
    // Frames between the bonus and the wheel that shows it.
    static constexpr std::uint32_t BONUS_WHEEL_DELAY = 10;
    static constexpr const char* EVERYDAY_BONUS_EVENT = "everyday_bonus";
    static constexpr const char* RETURN_MEDAL = "Return";

    // The pack a pack button plays ("play_btn_03" gives "3"); nothing for any other name.
    static std::optional<std::string> packOfButton(const std::string& name);

protected:
    void formOpened() override;
    void formClosed() override;
    void formAction(const std::string& value) override;

private:
    void bindCounters() const;
    void applyButtonRules() const;
    void initBonusGame();
    void openWheel(bool everyDayBonus) const;
    void openMoreGames() const;
};

}  // namespace game
