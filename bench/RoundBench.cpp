#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/core/Preloader.hpp"
#include "game/GameEngine.hpp"
#include "game/GameFonts.hpp"
#include "game/GameSymbols.hpp"
#include "game/Hulvenor.hpp"
#include "game/games/Game.hpp"
#include "game/games/GameEvents.hpp"
#include "game/games/midi/GameMidiManager.hpp"
#include "platform/audio/Mixer.hpp"
#include "platform/audio/NullMixerBackend.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/display/HeadlessScreen.hpp"
#include "platform/files/EmbeddedFiles.hpp"
#include "platform/files/FileSource.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Renderer.hpp"

namespace {

// The whole game started headless on the generated asset tree (beside the benchmark's
// folder), as the executable starts it, up to the stores being ready.
bool startGame() {
    platform::Singletons::resetAll();
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    setenv("HULVENOR_ASSETS", (exe.parent_path().parent_path() / "assets").c_str(), 1);
    auto& runtime = platform::Runtime::instance();
    runtime.setFiles(std::make_unique<platform::DiskFileSource>(platform::DiskFileSource::defaultRoot()));
    runtime.setScreen(std::make_unique<platform::HeadlessScreen>(768, 1364));
    // Channels end in real time, as they would on a sound device.
    auto& mixer = audio::Mixer::instance();
    mixer.setBackend(std::make_unique<audio::NullMixerBackend>(mixer, "benchmark"));
    platform::registerEmbeddedData();
    game::Hulvenor::registerClass();
    game::GameSymbols::registerAll();
    game::GameFonts::registerAll(platform::DiskFileSource::defaultRoot());
    bool ready = false;
    runtime.nativeStage().addChild(std::make_shared<ambrix::Preloader>());
    runtime.nativeStage().finishLoading();
    platform::Subscription storesReady;
    for (int pass = 0; pass < 600 && !ready; ++pass) {
        if (!storesReady.active() && ambrix::AmbrixGameFramework::exists()) {
            storesReady = ambrix::AmbrixGameFramework::instance().addEventListener(
                ambrix::FrameworkEvents::FRAMEWORK_DEPOSITARY_READY, [&](const platform::Event&) { ready = true; });
        }
        runtime.runPass();
    }
    return ready;
}

// An arcade round of the cars pack in its hard mode, scrolling by itself; whenever a row
// gets away the round continues at once, so it keeps running at its top speed.
std::shared_ptr<game::Game> startArcadeRound(platform::Subscription& continueOnGameOver) {
    auto& engine = game::GameEngine::instance();
    engine.setCurrentPackID("2");
    engine.setCurrentModeID("hard");
    game::GameMidiManager::instance().initSound("m2");
    auto round = game::Game::create(nullptr);
    auto root = std::dynamic_pointer_cast<pyrel::DisplayObjectContainer>(ambrix::AmbrixGameFramework::instance().pyrel()->root());
    root->addChild(round);
    std::weak_ptr<game::Game> weak = round;
    continueOnGameOver = round->addEventListener(game::GameEvents::GAME_CHANGE_PIANO_GAME_OVER, [weak](const platform::Event&) {
        if (auto r = weak.lock()) r->continueGame();
    });
    // A pause and a resume start the round's clocks as its first completed row would.
    round->pause(true);
    round->pause(false);
    for (int frame = 0; frame < 60 * 90; ++frame) platform::Runtime::instance().runPass();
    return round;
}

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
