#pragma once
#include "game/gates/GameGateTwoParts.hpp"

namespace game {

// "gate_vertical_2_parts": the two halves close in from the top and bottom edges and part
// again.
class GameGateVertical2Part : public GameGateTwoParts {
public:
    static constexpr const char* NAME = "gate_vertical_2_parts";
    static constexpr const char* OPEN_CHANNEL = "gate_vertical_2_parts1";
    static constexpr const char* CLOSE_CHANNEL = "gate_vertical_2_parts2";
    static constexpr std::uint32_t SET_OFF_FRAMES = 30;

    GameGateVertical2Part();
};

}  // namespace game
