/*
 * Gives the media base its store name and library path.
 */
#include "game/depositary/GameMediaDepositary.hpp"

namespace game {

GameMediaDepositary::GameMediaDepositary() : AmbrixGameFrameworkAbstractMediaDepositary(NAME, std::nullopt, LIBRARY) {}

}  // namespace game
