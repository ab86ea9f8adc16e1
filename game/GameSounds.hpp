#pragma once
#include <string>

namespace game {

// Plays a sound of the game's sound store as an anonymous effect; a missing sound is
// logged by the store and plays nothing.
void playGameSound(const std::string& soundClass);

}  // namespace game
