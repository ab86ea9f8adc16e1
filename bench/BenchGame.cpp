#include "bench/BenchGame.hpp"

#include "game/games/Game.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/files/EmbeddedFiles.hpp"
#include "platform/loop/Runtime.hpp"
#include "tests/support/GameStart.hpp"

namespace bench {

bool startGame(int width, int height) {
    platform::Singletons::resetAll();
    platform::registerEmbeddedData();
    return test::startGameHeadless(width, height, test::GameClock::System);
}

std::shared_ptr<game::Game> startArcadeRound(platform::Subscription& continueOnGameOver, int framesBefore) {
    auto round = test::startScrollingRound("2", "hard", continueOnGameOver);
    for (int frame = 0; frame < framesBefore; ++frame) platform::Runtime::instance().runPass();
    return round;
}

}  // namespace bench
