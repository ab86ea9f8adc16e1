#pragma once
#include <string>

#include "app/SessionScript.hpp"

namespace app {

// The text of a script value in the running game: the topmost open screen's name, the
// player's coins, crystals and lives, a pack and mode's best score, whether that mode is
// unlocked ("true" or "false"). Numbers are written as the log writes them ("120").
// The player's values read NO_VALUE until the game has opened the player record, so a
// read never opens it early.
std::string currentValue(const ScriptValue& value);

// The topmost open screen's name (the last one opened and still open), or NO_VALUE.
std::string topScreenName();

}  // namespace app
