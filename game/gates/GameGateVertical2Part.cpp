/*
 * Runs the shared two-half motion along the vertical axis, setting off after 30 frames.
 */
#include "game/gates/GameGateVertical2Part.hpp"

namespace game {

GameGateVertical2Part::GameGateVertical2Part()
    : GameGateTwoParts({Axis::Vertical, SET_OFF_FRAMES, OPEN_CHANNEL, CLOSE_CHANNEL}) {}

}  // namespace game
