#pragma once
#include <string>

#include "game/games/structure/ConfigElement.hpp"
#include "game/games/structure/SpeedStructure.hpp"

namespace game {

// One difficulty mode of a pack (`easy`, `medium` or `hard`): the clock of a classic
// round, the unlock price in coins, the caption's word id and the speed schedule.
class ModeStructure {
public:
    static constexpr const char* EASY = "easy";
    static constexpr const char* MEDIUM = "medium";
    static constexpr const char* HARD = "hard";

    explicit ModeStructure(ConfigElement mode);

    double time() const;
    double cost() const;
    std::string name() const;
    const SpeedStructure& speed() const { return _speed; }

private:
    ConfigElement _mode;
    SpeedStructure _speed;
};

}  // namespace game
