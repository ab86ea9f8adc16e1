#pragma once
#include <memory>

#include "platform/events/EventDispatcher.hpp"

namespace game {
class Game;
}

namespace bench {

// The whole game started headless on a screen of width x height, on the generated asset
// tree (beside the benchmark's folder), as the executable starts it with its fixed seed,
// up to the stores being ready; the mixer mixes in real time without a device. False
// when the stores never became ready.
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
