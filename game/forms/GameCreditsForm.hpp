#pragma once
#include <string>

#include "framework/forms/AmbrixGameFrameworkAbstractForm.hpp"

namespace game {

// The "credits" popup, opened from the settings: the layout's roles and names, closed by
// its back button with no value, leaving the settings under it as they were.
class GameCreditsForm : public ambrix::AmbrixGameFrameworkAbstractForm {
public:
    static constexpr const char* CLASS_PATH = "com.vortaline.game.forms.GameCreditsForm";

protected:
    void formAction(const std::string& value) override;
};

}  // namespace game
