#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/games/structure/GameStructure.hpp"

namespace game {

// The load-time check of the game configuration: reports, as readable texts, every pack
// that breaks a rule the play field takes for granted (columns, clocks, speed schedules,
// tile-kind keys, bombs where they must not be, texture names). The records themselves
// trust the data; this is where a broken edit of the configuration shows up.
class ConfigurationCheck {
public:
    // Whether the game's atlas holds a texture, or a sequence of textures, of that name.
    using AtlasNames = std::function<bool(const std::string& sequenceName)>;

    // Every problem found, each also written to the "system" log. Texture names are
    // checked against the atlas only when `atlasHas` is given.
    static std::vector<std::string> run(const GameStructure& structure, const AtlasNames& atlasHas = nullptr);
};

}  // namespace game
