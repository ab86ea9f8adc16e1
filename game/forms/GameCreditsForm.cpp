/*
 * Closes the popup on its back button; other actions do nothing.
 */
#include "game/forms/GameCreditsForm.hpp"

namespace game {

void GameCreditsForm::formAction(const std::string& value) {
    if (value == "back_btn") close();
}

}  // namespace game
