#include "bench/BenchGame.hpp"

#include "framework/core/AmbrixGameFramework.hpp"
#include "game/GameEngine.hpp"
#include "game/GameLifes.hpp"
#include "game/forms/GameLevelForm.hpp"
#include "game/forms/GameSelectTypeForm.hpp"
#include "game/games/Game.hpp"
#include "game/games/piano/GamePiano.hpp"
#include "game/games/piano/GameTile.hpp"
#include "game/games/piano/GameTiles.hpp"
#include "game/games/piano/GameTilesLine.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/files/EmbeddedFiles.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "tests/support/GameStart.hpp"

namespace bench {

namespace {

void runPasses(int passes) {
    for (int pass = 0; pass < passes; ++pass) platform::Runtime::instance().runPass();
}

std::shared_ptr<game::GamePiano> fieldOf(const game::Game& round) {
    for (const auto& child : round.children()) {
        if (auto field = std::dynamic_pointer_cast<game::GamePiano>(child)) return field;
    }
    return nullptr;
}

}  // namespace

bool startGame(int width, int height) {
    platform::Singletons::resetAll();
    platform::registerEmbeddedData();
    return test::startGameHeadless(width, height, test::GameClock::System);
}

std::shared_ptr<game::Game> startArcadeRound(platform::Subscription& continueOnGameOver, int framesBefore) {
    auto round = test::startScrollingRound(ARCADE_PACK, ARCADE_MODE, continueOnGameOver);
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
    if (!test::waitForTheGate()) return nullptr;
    return openScreen<game::GameLevelForm>();
}

platform::Point stageCentre(const pyrel::DisplayObject& node) {
    const platform::Rect bounds = node.getBounds(nullptr);
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

void Finger::tap(const std::optional<platform::Point>& point) {
    if (_down) {
        _renderer.stageTouch(0, pyrel::TouchPhase::ENDED, _down->x, _down->y);
        _down.reset();
    } else if (point) {
        _renderer.stageTouch(0, pyrel::TouchPhase::BEGAN, point->x, point->y);
        _down = point;
        ++_taps;
    }
}

std::optional<platform::Point> nextTarget(const game::Game& round, double topMargin) {
    const auto field = fieldOf(round);
    const auto rows = field ? field->tiles() : nullptr;
    const auto row = rows ? rows->acitivatedLine() : nullptr;
    if (!row) return std::nullopt;
    const auto* stage = round.stage();
    for (const auto& tile : row->tilesArray()) {
        if (tile->isEmpty()) continue;
        const platform::Point centre = stageCentre(*tile);
        if (stage && centre.y > topMargin && centre.y < stage->stageHeight()) return centre;
    }
    return std::nullopt;
}

}  // namespace bench
