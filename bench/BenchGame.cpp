/*
 * Brings the game into a known state for a benchmark: a headless start, then either a bare
 * scrolling round or the level screen around one. The start comes first, because the other two
 * work on the singletons it sets up.
 */
#include "bench/BenchGame.hpp"

#include "framework/core/AmbrixGameFramework.hpp"
#include "game/GameEngine.hpp"
#include "game/GameLifes.hpp"
#include "game/forms/GameLevelForm.hpp"
#include "game/forms/GameSelectTypeForm.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/files/EmbeddedFiles.hpp"
#include "tests/support/GameStart.hpp"

namespace bench {

namespace {

void runPasses(int passes) {
    for (int pass = 0; pass < passes; ++pass) platform::Runtime::instance().runPass();
}

}  // namespace

bool startGame(int width, int height) {
    // Drops whatever an earlier benchmark in the same process left in the singletons.
    platform::Singletons::resetAll();
    platform::registerEmbeddedData();
    return test::startGameHeadless(width, height, test::GameClock::System);
}

std::shared_ptr<game::Game> startArcadeRound(platform::Subscription& continueOnGameOver, int framesBefore) {
    auto round = test::startScrollingRound(ARCADE_PACK, ARCADE_MODE, continueOnGameOver);
    // Untimed warm-up; the default is 60 * 90 = 5,400 passes.
    runPasses(framesBefore);
    return round;
}

std::shared_ptr<game::GameLevelForm> openArcadeLevel() {
    if (!test::waitForTheGate()) return nullptr;
    auto& engine = game::GameEngine::instance();
    engine.setCurrentPackID(ARCADE_PACK);
    engine.setCurrentModeID(ARCADE_MODE);
    (void)game::GameLifes::instance().getOneLife();
    ambrix::AmbrixGameFramework::instance().goToForm(game::GameSelectTypeForm::LEVEL_FORM);
    // The second wait lets the level screen's own gate finish before the screen is looked up.
    if (!test::waitForTheGate()) return nullptr;
    return openScreen<game::GameLevelForm>();
}

}  // namespace bench
