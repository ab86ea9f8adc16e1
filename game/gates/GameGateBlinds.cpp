/*
 * Runs the shared two-half motion along the horizontal axis, setting off after 15 frames.
 */
#include "game/gates/GameGateBlinds.hpp"

namespace game {

GameGateBlinds::GameGateBlinds() : GameGateTwoParts({Axis::Horizontal, SET_OFF_FRAMES, OPEN_CHANNEL, CLOSE_CHANNEL}) {}

}  // namespace game
