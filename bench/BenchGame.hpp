#pragma once
#include <memory>

#include "platform/events/EventDispatcher.hpp"

namespace game {
class Game;
}

namespace bench {

// The whole game started headless on the generated asset tree (beside the benchmark's
// folder), as the executable starts it, up to the stores being ready; the mixer mixes in
// real time without a device. False when the stores never became ready.
bool startGame();

// An arcade round of the cars pack in its hard mode, scrolling by itself for 90 seconds'
// worth of frames; whenever a row gets away the round continues at once, so it keeps
// running at its top speed.
std::shared_ptr<game::Game> startArcadeRound(platform::Subscription& continueOnGameOver);

}  // namespace bench
