#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "game/games/structure/ConfigElement.hpp"
#include "game/games/structure/ModeStructure.hpp"

namespace game {

// One pack of targets (a `pack` element): its play-field settings, its tile kinds, its
// authored rows and continue prices, and its three modes, built from the first `easy`,
// `medium` and `hard` of its first `mode`. JSON values are parsed at every call.
class PackStructure {
public:
    explicit PackStructure(ConfigElement pack);

    std::string id() const;
    // Columns of the play field.
    double amontColons() const;
    bool classic() const;
    bool inversion() const;
    // Seconds between automatic half turns; 0: none.
    double rotation() const;
    bool animate() const;
    double bgSpeed() const;
    std::string backgroundAsset() const;
    std::string bgElemements() const;
    std::string tileNo() const;
    // Tile kinds by key: {skin, die, bonus}.
    nlohmann::json tilesSet() const;
    nlohmann::json tiles() const;
    nlohmann::json bonuses() const;
    double bonusesSpown() const;
    // Authored rows by sequence number.
    nlohmann::json injection() const;
    // Crystal price of each continue within one round.
    nlohmann::json continues() const;

    const ModeStructure& modeEasy() const { return _easy; }
    const ModeStructure& modeMedium() const { return _medium; }
    const ModeStructure& modeHard() const { return _hard; }
    // The mode of that id; the easy mode for any other text.
    const ModeStructure& getMode(const std::string& id) const;

private:
    ConfigElement _pack;
    ModeStructure _easy;
    ModeStructure _medium;
    ModeStructure _hard;
};

}  // namespace game
