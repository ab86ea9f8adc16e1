#include "bench/BenchGame.hpp"

#include <cstdlib>
#include <filesystem>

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

namespace bench {

bool startGame(int width, int height) {
    platform::Singletons::resetAll();
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    setenv("HULVENOR_ASSETS", (exe.parent_path().parent_path() / "assets").c_str(), 1);
    auto& runtime = platform::Runtime::instance();
    runtime.setRandom(std::make_unique<platform::EngineRandom>(1));
    runtime.setFiles(std::make_unique<platform::DiskFileSource>(platform::DiskFileSource::defaultRoot()));
    runtime.setScreen(std::make_unique<platform::HeadlessScreen>(width, height));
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

std::shared_ptr<game::Game> startArcadeRound(platform::Subscription& continueOnGameOver, int framesBefore) {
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
    for (int frame = 0; frame < framesBefore; ++frame) platform::Runtime::instance().runPass();
    return round;
}

}  // namespace bench
