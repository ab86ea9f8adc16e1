#pragma once
#include <string>

#include "game/games/structure/ConfigElement.hpp"

namespace game {

// One leaderboard of the game configuration (a `score` element): its id inside the game
// ("top", or pack, colon and mode as "1:easy") and its ids on the portal and the platforms.
class ScoreStructure {
public:
    explicit ScoreStructure(ConfigElement score);

    std::string id() const;
    std::string webID() const;
    std::string iOsID() const;
    std::string androidID() const;

private:
    ConfigElement _score;
};

}  // namespace game
