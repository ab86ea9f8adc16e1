#pragma once
#include <string>

#include "game/games/structure/ConfigElement.hpp"

namespace game {

// One achievement of the game configuration (a `medal` element): its id inside the game
// and its ids on the platforms; an empty platform id means it is not reported there.
class MedalStructure {
public:
    explicit MedalStructure(ConfigElement medal);

    std::string id() const;
    std::string iOsID() const;
    std::string androidID() const;

private:
    ConfigElement _medal;
};

}  // namespace game
