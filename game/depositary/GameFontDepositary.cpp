/*
 * Constructs the font base with all three arguments empty.
 */
#include "game/depositary/GameFontDepositary.hpp"

namespace game {

GameFontDepositary::GameFontDepositary() : AmbrixGameFrameworkAbstractFontDepositary(std::nullopt, nullptr, std::nullopt) {}

}  // namespace game
