/*
 * Exposes a pack's settings as typed reads of its element, with the three modes bound once at
 * construction. An absent setting reads as 0, false, an empty string or null, so callers cannot
 * tell a missing number from a written 0.
 */
#include "game/games/structure/PackStructure.hpp"

namespace game {

// _pack has to stay declared ahead of the modes, since members are initialised in that order and
// the modes are looked up through it. A missing mode becomes an empty one, whose time and cost
// read as 0 and whose schedule reads as null.
PackStructure::PackStructure(ConfigElement pack)
    : _pack(std::move(pack)),
      _easy(_pack.child("mode").child(ModeStructure::EASY)),
      _medium(_pack.child("mode").child(ModeStructure::MEDIUM)),
      _hard(_pack.child("mode").child(ModeStructure::HARD)) {}

std::string PackStructure::id() const { return _pack.text("id"); }
double PackStructure::amontColons() const { return _pack.number("dx"); }
bool PackStructure::classic() const { return _pack.flag("classic"); }
bool PackStructure::inversion() const { return _pack.flag("inversion"); }
double PackStructure::rotation() const { return _pack.number("rotation"); }
bool PackStructure::animate() const { return _pack.flag("animate"); }
double PackStructure::bgSpeed() const { return _pack.number("bgSpeed"); }
std::string PackStructure::backgroundAsset() const { return _pack.text("bg"); }
std::string PackStructure::bgElemements() const { return _pack.text("bgElemements"); }
std::string PackStructure::tileNo() const { return _pack.text("tileNo"); }
nlohmann::json PackStructure::tilesSet() const { return _pack.json("tilesSet"); }
nlohmann::json PackStructure::tiles() const { return _pack.json("tiles"); }
nlohmann::json PackStructure::bonuses() const { return _pack.json("bonuses"); }
double PackStructure::bonusesSpown() const { return _pack.number("bonusesSpown"); }
nlohmann::json PackStructure::injection() const { return _pack.json("injection"); }
nlohmann::json PackStructure::continues() const { return _pack.json("continues"); }

// The reference points into this pack and is valid only as long as the pack is.
const ModeStructure& PackStructure::getMode(const std::string& id) const {
    if (id == ModeStructure::MEDIUM) return _medium;
    if (id == ModeStructure::HARD) return _hard;
    return _easy;
}

}  // namespace game
