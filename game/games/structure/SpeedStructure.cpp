/*
 * Parses the schedule text afresh at each call; text that is no JSON gives null.
 */
#include "game/games/structure/SpeedStructure.hpp"

namespace game {

SpeedStructure::SpeedStructure(ConfigElement speed) : _speed(std::move(speed)) {}

nlohmann::json SpeedStructure::speeds() const { return _speed.json("speeds"); }

}  // namespace game
