/*
 * Reads an achievement's ids straight from its element; an id that is absent comes back as an
 * empty string.
 */
#include "game/games/structure/MedalStructure.hpp"

namespace game {

MedalStructure::MedalStructure(ConfigElement medal) : _medal(std::move(medal)) {}

std::string MedalStructure::id() const { return _medal.text("id"); }
std::string MedalStructure::iOsID() const { return _medal.text("ios_id"); }
std::string MedalStructure::androidID() const { return _medal.text("android_id"); }

}  // namespace game
