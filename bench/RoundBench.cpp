#include <benchmark/benchmark.h>

#include "bench/BenchGame.hpp"

#include <memory>
#include <thread>

#include "framework/core/AmbrixGameFramework.hpp"
#include "game/games/Game.hpp"
#include "game/games/midi/GameMidiManager.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Renderer.hpp"

namespace {

using bench::startArcadeRound;
using bench::startGame;
using bench::FRAMES_TO_TARGETS;
using bench::FRAMES_TO_TOP_SPEED;

// One frame, update and render, on a screen of range(0) x range(1) pixels.
void BM_ArcadeRoundFrameAtTopSpeed(benchmark::State& state) {
    if (!startGame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)))) {
        state.SkipWithError("the stores never became ready (is the asset tree built?)");
        return;
    }
    platform::Subscription continueOnGameOver;
    auto round = startArcadeRound(continueOnGameOver, FRAMES_TO_TOP_SPEED);
    auto* renderer = ambrix::AmbrixGameFramework::instance().pyrel();
    state.counters["speed"] = round->getSpeed();
    bool down = false;
    for (auto _ : state) {
        // A tap on the stage above the field each frame, judged by hit testing.
        renderer->stageTouch(0, down ? pyrel::TouchPhase::ENDED : pyrel::TouchPhase::BEGAN, 384, 20);
        down = !down;
        platform::Runtime::instance().runPass();
    }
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

// One frame, update and render, early in the same round, while its first rows of targets
// and the decorations are still on the field, on a screen of range(0) x range(1) pixels.
void BM_ArcadeRoundFrameWithTargetsOnTheField(benchmark::State& state) {
    if (!startGame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)))) {
        state.SkipWithError("the stores never became ready (is the asset tree built?)");
        return;
    }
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
