/*
 * Reads a mode's values on demand from its element, while the speed schedule is bound to the
 * `speed` child once, at construction.
 */
#include "game/games/structure/ModeStructure.hpp"

namespace game {

ModeStructure::ModeStructure(ConfigElement mode) : _mode(std::move(mode)), _speed(_mode.child("speed")) {}

double ModeStructure::time() const { return _mode.number("time"); }
double ModeStructure::cost() const { return _mode.number("cost"); }
std::string ModeStructure::name() const { return _mode.text("name"); }

}  // namespace game
