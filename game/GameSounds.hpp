#pragma once
#include <string>

namespace game {

// Plays a sound of the game's sound store: as an anonymous effect, or on the named
// channel (not started while that channel's previous sound still plays). A missing sound
// is logged by the store and plays nothing.
void playGameSound(const std::string& soundClass, const std::string& channel = "");

}  // namespace game
