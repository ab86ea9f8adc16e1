#pragma once

namespace game {

// Plays a sound of the game's sound store once (silent while sound is off or when the store
// lacks it, which the store manager logs).
void playGameSound(const char* name);

}  // namespace game
