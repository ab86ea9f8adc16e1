#pragma once
#include <nlohmann/json.hpp>

#include "game/games/structure/ConfigElement.hpp"

namespace game {

// A mode's speed schedule (the `speed` element): an object from schedule ticks ("0", "1",
// ...) to {speed, boost, transition}. Built on nothing for the modes of classic packs,
// whose schedule then reads as null.
class SpeedStructure {
public:
    explicit SpeedStructure(ConfigElement speed);

    // Parsed at every call; the caller owns the value.
    nlohmann::json speeds() const;

private:
    ConfigElement _speed;
};

}  // namespace game
