#pragma once
#include <memory>

#include "platform/events/EventDispatcher.hpp"

namespace game {
class Game;
}

namespace bench {

// The whole game started afresh, headless on a screen of width x height, as the tests
// start it (generated asset tree, fixed seed, silent mixer) but on the system's clock, so
// sounds end in real time as on a device. False when the stores never became ready.
bool startGame(int width = 768, int height = 1364);

// Frames a round runs before it is measured: at top speed, and with its first rows of
// targets on the field.
inline constexpr int FRAMES_TO_TOP_SPEED = 60 * 90;
inline constexpr int FRAMES_TO_TARGETS = 240;

// An arcade round of the cars pack in its hard mode, scrolling by itself for
// `framesBefore` frames; whenever a row gets away the round continues at once, so it
// keeps running at its top speed.
std::shared_ptr<game::Game> startArcadeRound(platform::Subscription& continueOnGameOver,
                                             int framesBefore = FRAMES_TO_TOP_SPEED);

}  // namespace bench
