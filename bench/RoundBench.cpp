#include <benchmark/benchmark.h>

#include "bench/BenchGame.hpp"
#include "tests/support/RoundFinger.hpp"

#include <cstdint>
#include <memory>
#include <thread>

#include "framework/core/AmbrixGameFramework.hpp"
#include "game/forms/GameLevelForm.hpp"
#include "game/games/Game.hpp"
#include "game/games/GameEvents.hpp"
#include "game/games/midi/GameMidiManager.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Renderer.hpp"

namespace {

using bench::startArcadeRound;
using bench::startGame;
using bench::FRAMES_TO_TARGETS;
using bench::FRAMES_TO_TOP_SPEED;

constexpr const char* LEVEL_HEADER = "header_bg";

// A tap on the stage above the field each frame, judged by hit testing.
constexpr platform::Point ABOVE_THE_FIELD{384, 20};

bool startOrSkip(benchmark::State& state) {
    if (startGame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)))) return true;
    state.SkipWithError("the stores never became ready (is the asset tree built?)");
    platform::Singletons::resetAll();
    return false;
}

// One frame, update and render, on a screen of range(0) x range(1) pixels.
void BM_ArcadeRoundFrameAtTopSpeed(benchmark::State& state) {
    if (!startOrSkip(state)) return;
    platform::Subscription continueOnGameOver;
    auto round = startArcadeRound(continueOnGameOver, FRAMES_TO_TOP_SPEED);
    state.counters["speed"] = round->getSpeed();
    test::Finger finger(*ambrix::AmbrixGameFramework::instance().pyrel());
    bench::timeFrames(state, [&finger] { finger.tap(ABOVE_THE_FIELD); });
    round->removeFromParent(true);
    round.reset();
    platform::Singletons::resetAll();
}
BENCHMARK(BM_ArcadeRoundFrameAtTopSpeed)
    ->ArgNames({"width", "height"})
    ->Args({768, 1364})
    ->Args({384, 682})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

// One frame, update and render, of the level screen hosting the same round at its top
// speed, on a screen of range(0) x range(1) pixels: a player taps every target of the row
// to clear next, so the steps and coins fields change at every step and the lives' refill
// clock every second (an arcade round shows no round clock). Compares with the bare round
// above; counters: the speed and the steps per frame.
void BM_LevelScreenFrameAtTopSpeed(benchmark::State& state) {
    if (!startOrSkip(state)) return;
    auto level = bench::openArcadeLevel();
    if (!level || !level->game()) {
        state.SkipWithError("the level screen did not open with its round");
        platform::Singletons::resetAll();
        return;
    }
    const auto round = level->game();
    std::int64_t rowsAway = 0;
    auto countRowsAway = round->addEventListener(game::GameEvents::GAME_CHANGE_PIANO_GAME_OVER,
                                                 [&rowsAway](const platform::Event&) { ++rowsAway; });
    // The header takes the touches above it.
    const auto header = level->getFormImageByName(LEVEL_HEADER);
    const double topMargin = header ? header->getBounds(nullptr).bottom() : 0;
    test::Finger finger(*ambrix::AmbrixGameFramework::instance().pyrel());
    auto play = [&] { finger.tap(test::nextTarget(*round, topMargin)); };
    for (int frame = 0; frame < FRAMES_TO_TOP_SPEED; ++frame) {
        play();
        platform::Runtime::instance().runPass();
    }
    state.counters["speed"] = round->getSpeed();
    const auto stepsBefore = round->currentSteps();
    bench::timeFrames(state, play);
    state.counters["steps"] = benchmark::Counter(static_cast<double>(round->currentSteps() - stepsBefore),
                                                 benchmark::Counter::kAvgIterations);
    // A row that got away leads the level to its result popup, a different picture.
    if (rowsAway > 0) state.SkipWithError("the player let a row get away");
    countRowsAway = {};
    platform::Singletons::resetAll();
}
BENCHMARK(BM_LevelScreenFrameAtTopSpeed)
    ->ArgNames({"width", "height"})
    ->Args({768, 1364})
    ->Args({384, 682})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

// One frame, update and render, early in the same round, while its first rows of targets
// and the decorations are still on the field, on a screen of range(0) x range(1) pixels.
void BM_ArcadeRoundFrameWithTargetsOnTheField(benchmark::State& state) {
    if (!startOrSkip(state)) return;
    platform::Subscription continueOnGameOver;
    auto round = startArcadeRound(continueOnGameOver, FRAMES_TO_TARGETS);
    for (auto _ : state) platform::Runtime::instance().runPass();
    round->removeFromParent(true);
    round.reset();
    platform::Singletons::resetAll();
}
BENCHMARK(BM_ArcadeRoundFrameWithTargetsOnTheField)
    ->ArgNames({"width", "height"})
    ->Args({768, 1364})
    ->Args({384, 682})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

// From a good tap's melody step to its notes being handed to the mixer.
void BM_TapToNoteStartedInTheMixer(benchmark::State& state) {
    if (!startGame()) {
        state.SkipWithError("the stores never became ready (is the asset tree built?)");
        return;
    }
    auto& midi = game::GameMidiManager::instance();
    midi.initSound("m1");
    for (auto _ : state) {
        state.PauseTiming();
        // Past the melody's 100 ms guard, and the channels freed for the next note.
        for (int i = 0; i < 7; ++i) platform::Runtime::instance().runPass();
        std::this_thread::sleep_for(std::chrono::milliseconds(101));
        state.ResumeTiming();
        midi.playSound();
    }
    platform::Singletons::resetAll();
}
BENCHMARK(BM_TapToNoteStartedInTheMixer)->Unit(benchmark::kMicrosecond)->Iterations(30);

}  // namespace
