#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.hpp"
#include "platform/files/FileSource.hpp"

namespace game {
class Game;
}

namespace test {

// The asset tree the build generated beside the executable.
std::filesystem::path generatedAssets();

// Which clock a headless game runs on: a manual one that only the test moves, or the
// system's, so that sounds end in real time as they would on a sound device (benchmarks).
enum class GameClock { Manual, System };

// The whole game started as the executable starts it, headless on a screen of
// `width` x `height`, on the generated asset tree, with a fixed seed, the given clock and
// a silent mixer, up to its stores being ready. False when they never are. `files`, when
// given, stands in for the generated tree (a broken installation).
bool startGameHeadless(int width, int height, GameClock clock = GameClock::Manual,
                       std::unique_ptr<platform::FileSource> files = nullptr);

// Pumps frames until no transition runs (at most `frames`): the start screen arrives
// behind its gate, and a full screen asked for meanwhile is refused, while a popup opened
// meanwhile is closed by the start screen's arrival. False when a gate still runs.
bool waitForTheGate(int frames = 600);

// A round of `pack` in `mode` on the framework's root, its clocks started as a first
// completed row starts them; it scrolls by itself, and whenever a row gets away it
// continues at once (through `continueOnGameOver`).
std::shared_ptr<game::Game> startScrollingRound(const std::string& pack, const std::string& mode,
                                                platform::Subscription& continueOnGameOver);

}  // namespace test
