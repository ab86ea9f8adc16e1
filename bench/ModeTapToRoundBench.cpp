#include <benchmark/benchmark.h>

#include "bench/BenchGame.hpp"
#include "tests/support/RoundFinger.hpp"

#include <algorithm>
#include <cstdint>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/gate/AmbrixGameFrameworkAbstractGate.hpp"
#include "framework/gate/AmbrixGameFrameworkGatesManager.hpp"
#include "game/GameEngine.hpp"
#include "game/GameLifes.hpp"
#include "game/GameStore.hpp"
#include "game/forms/GameLevelForm.hpp"
#include "game/forms/GameSelectTypeForm.hpp"
#include "game/forms/MainMenuNames.hpp"
#include "game/games/Game.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/pyrel/Button.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "tests/support/GameStart.hpp"

namespace {

// The button of ARCADE_MODE on the mode popup.
constexpr const char* HARD_MODE_BUTTON = "play_mode_3";
constexpr int kMostPasses = 1000;

// Whether the round's field is in the picture when the stage is drawn: the round is on the
// stage with itself and every ancestor shown, and the running gate, whose panel is opaque,
// no longer covers all of the round that lies on the stage.
bool fieldInSight(const game::Game& round) {
    const auto* stage = round.stage();
    if (stage == nullptr) return false;
    for (const pyrel::DisplayObject* node = &round; node != nullptr; node = node->parent()) {
        if (!node->visible() || !(node->alpha() > 0)) return false;
    }
    const auto& gate = ambrix::AmbrixGameFrameworkGatesManager::instance().currentGate();
    if (!gate || gate->stage() == nullptr) return true;
    const platform::Rect field = round.getBounds(nullptr);
    const double left = std::max(field.x, 0.0);
    const double top = std::max(field.y, 0.0);
    const double right = std::min(field.right(), stage->stageWidth());
    const double bottom = std::min(field.bottom(), stage->stageHeight());
    if (right <= left || bottom <= top) return false;
    const platform::Rect panel = gate->getBounds(nullptr);
    return !(panel.contains(left, top) && panel.contains(right, bottom));
}

// The mode popup over the main menu, grown to its full size, with a life to spend; its
// hard-mode button, or none.
std::shared_ptr<pyrel::Button> openModePopup() {
    auto& lifes = game::GameLifes::instance();
    while (!lifes.isHasLife() && lifes.addOneLife()) {
    }
    game::GameEngine::instance().setCurrentPackID(bench::ARCADE_PACK);
    ambrix::AmbrixGameFramework::instance().goToForm(game::MainMenuNames::SELECT_MODE);
    for (std::uint32_t pass = 0; pass <= ambrix::AmbrixGameFrameworkAbstractForm::POPUP_GROW_FRAMES; ++pass) {
        platform::Runtime::instance().runPass();
    }
    auto popup = bench::openScreen<game::GameSelectTypeForm>();
    return popup ? popup->getFormButtonByName(HARD_MODE_BUTTON) : nullptr;
}

// Back from the level screen to the main menu through its gate; false when a gate never ends.
bool backToTheMenu() {
    if (!test::waitForTheGate()) return false;
    ambrix::AmbrixGameFramework::instance().goToForm(game::MainMenuNames::FORM);
    return test::waitForTheGate();
}

}  // namespace

// From the finger lifting off the mode button of the popup over the main menu (a life in
// the store, the mode bought) to the first picture in which the round's field shows on the
// level screen: the popup closing, the gate falling, the level built under it and the
// gate starting to leave, every pass drawn. Counters: passes until then, and the pass in
// which the level screen (and its round) was built.
static void BM_TapOnModeToFirstFrameOfTheRound(benchmark::State& state) {
    if (!bench::startGame() || !test::waitForTheGate()) {
        state.SkipWithError("the game did not reach its main menu (is the asset tree built?)");
        platform::Singletons::resetAll();
        return;
    }
    game::GameStore::instance().unlockedMode(bench::ARCADE_PACK, bench::ARCADE_MODE);
    auto& runtime = platform::Runtime::instance();
    test::Finger finger(*ambrix::AmbrixGameFramework::instance().pyrel());
    std::int64_t passesToSight = 0;
    std::int64_t passesToBuild = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto button = openModePopup();
        if (!button) {
            state.SkipWithError("the mode popup did not open with its buttons");
            break;
        }
        finger.tap(test::stageCentre(*button));
        runtime.runPass();
        state.ResumeTiming();

        finger.tap(std::nullopt);  // lifts off the button, which takes the press
        int passes = 0;
        int builtAt = -1;
        bool inSight = false;
        while (!inSight && passes < kMostPasses) {
            const std::uint64_t drawnBefore = runtime.framesDrawn();
            runtime.runPass();
            ++passes;
            const auto level = bench::openScreen<game::GameLevelForm>();
            const auto& round = level ? level->game() : nullptr;
            if (round && builtAt < 0) builtAt = passes;
            inSight = round && runtime.framesDrawn() != drawnBefore && fieldInSight(*round);
        }

        state.PauseTiming();
        if (!inSight) {
            state.SkipWithError("the round's field never showed");
            break;
        }
        passesToSight += passes;
        passesToBuild += builtAt;
        if (!backToTheMenu()) {
            state.SkipWithError("the way back to the menu never ended");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["passes"] = benchmark::Counter(static_cast<double>(passesToSight), benchmark::Counter::kAvgIterations);
    state.counters["built_at_pass"] =
        benchmark::Counter(static_cast<double>(passesToBuild), benchmark::Counter::kAvgIterations);
    platform::Singletons::resetAll();
}
BENCHMARK(BM_TapOnModeToFirstFrameOfTheRound)->Unit(benchmark::kMillisecond)->Iterations(20);
