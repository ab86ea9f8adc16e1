#pragma once
#include "game/gates/GameGateTwoParts.hpp"

namespace game {

// "gate2": the two halves close in from the left and right edges and part again.
class GameGateBlinds : public GameGateTwoParts {
public:
    static constexpr const char* NAME = "gate2";
    static constexpr const char* OPEN_CHANNEL = "gate21";
    static constexpr const char* CLOSE_CHANNEL = "gate22";
    static constexpr std::uint32_t SET_OFF_FRAMES = 15;

    GameGateBlinds();
};

}  // namespace game
