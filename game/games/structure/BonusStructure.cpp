/*
 * Finds a reward amount by two lookups: the getter fixes the child element, the caller's kind
 * names the entry inside it, and a gap at either level reads as 0.
 */
#include "game/games/structure/BonusStructure.hpp"

namespace game {

BonusStructure::BonusStructure(ConfigElement bonuses) : _bonuses(std::move(bonuses)) {}

double BonusStructure::getConnect(const std::string& kind) const { return amount("connect", kind); }
double BonusStructure::getLikes(const std::string& kind) const { return amount("like", kind); }
double BonusStructure::getShare(const std::string& kind) const { return amount("share", kind); }
double BonusStructure::getInvite(const std::string& kind) const { return amount("invite", kind); }

double BonusStructure::amount(const char* reward, const std::string& kind) const {
    return _bonuses.child(reward).number(kind.c_str());
}

}  // namespace game
