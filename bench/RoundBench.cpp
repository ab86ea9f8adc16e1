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

void BM_ArcadeRoundFrameAtTopSpeed(benchmark::State& state) {
    if (!startGame()) {
        state.SkipWithError("the stores never became ready (is the asset tree built?)");
        return;
    }
    platform::Subscription continueOnGameOver;
    auto round = startArcadeRound(continueOnGameOver);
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
BENCHMARK(BM_ArcadeRoundFrameAtTopSpeed)->Unit(benchmark::kMillisecond)->Iterations(600);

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
