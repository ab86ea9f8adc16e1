/*
 * Installs the headless services on the process-wide runtime, registers the game's classes,
 * symbols and fonts, then runs the loop until the framework reports its stores ready. The other
 * helpers work on the singletons this leaves behind, so `startGameHeadless` has to succeed before
 * `startScrollingRound` or `waitForTheGate` is called. Both waiting loops are bounded by a number
 * of passes, so a start or a gate that hangs gives false instead of blocking the test run.
 */
#include "tests/support/GameStart.hpp"

#include <cstdlib>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/core/Preloader.hpp"
#include "framework/gate/AmbrixGameFrameworkGatesManager.hpp"
#include "game/GameEngine.hpp"
#include "game/GameFonts.hpp"
#include "game/GameSymbols.hpp"
#include "game/HubSymbols.hpp"
#include "game/Hulvenor.hpp"
#include "game/games/Game.hpp"
#include "game/games/GameEvents.hpp"
#include "game/games/midi/GameMidiManager.hpp"
#include "platform/audio/Mixer.hpp"
#include "platform/audio/NullMixerBackend.hpp"
#include "platform/display/HeadlessScreen.hpp"
#include "platform/files/FileSource.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/ManualClock.hpp"
#include "platform/core/Random.hpp"

namespace test {

namespace {

constexpr std::uint64_t kSeed = 20240611;
constexpr int kMostPassesToReady = 600;

}  // namespace

std::filesystem::path generatedAssets() { return std::filesystem::path(HULVENOR_EXECUTABLE).parent_path() / "assets"; }

bool startGameHeadless(int width, int height, GameClock clock, std::unique_ptr<platform::FileSource> files) {
    auto& runtime = platform::Runtime::instance();
    // The fonts are found through the install root, as the executable finds them.
    setenv("HULVENOR_ASSETS", generatedAssets().c_str(), 1);
    // `files` replaces only what is read through the runtime: the fonts and hub symbols below are
    // still registered from the generated tree, even for a broken installation.
    runtime.setFiles(files ? std::move(files) : std::make_unique<platform::DiskFileSource>(generatedAssets()));
    runtime.setScreen(std::make_unique<platform::HeadlessScreen>(width, height));
    runtime.setRandom(std::make_unique<platform::EngineRandom>(kSeed));
    // With `GameClock::System` the runtime keeps the clock it already has.
    if (clock == GameClock::Manual) installManualClock();
    auto& mixer = audio::Mixer::instance();
    mixer.setBackend(std::make_unique<audio::NullMixerBackend>(mixer, "test"));
    game::Hulvenor::registerClass();
    game::GameSymbols::registerAll();
    game::GameFonts::registerAll(generatedAssets());
    game::HubSymbols::registerAll(generatedAssets());
    runtime.nativeStage().addChild(std::make_shared<ambrix::Preloader>());
    runtime.nativeStage().finishLoading();
    bool ready = false;
    // Declared after `ready`, which the listener captures by reference, so it goes out of scope
    // first.
    platform::Subscription storesReady;
    for (int pass = 0; pass < kMostPassesToReady && !ready; ++pass) {
        // The framework may not exist until some passes have run, so this is tried before each
        // pass until the subscription is active, and the listener is in place before the next pass
        // can send the event.
        if (!storesReady.active() && ambrix::AmbrixGameFramework::exists()) {
            storesReady = ambrix::AmbrixGameFramework::instance().addEventListener(
                ambrix::FrameworkEvents::FRAMEWORK_DEPOSITARY_READY, [&ready](const platform::Event&) { ready = true; });
        }
        runtime.runPass();
    }
    return ready;
}

std::shared_ptr<game::Game> startScrollingRound(const std::string& pack, const std::string& mode,
                                                platform::Subscription& continueOnGameOver) {
    auto& engine = game::GameEngine::instance();
    // Pack and mode are set on the engine before the round is created, since `create` is given
    // neither. The pack also names the sound: pack "3" starts "m3".
    engine.setCurrentPackID(pack);
    engine.setCurrentModeID(mode);
    game::GameMidiManager::instance().initSound("m" + pack);
    auto round = game::Game::create(nullptr);
    auto root = std::dynamic_pointer_cast<pyrel::DisplayObjectContainer>(
        ambrix::AmbrixGameFramework::instance().pyrel()->root());
    root->addChild(round);
    // A strong pointer in the listener could let the round keep itself alive through its own
    // event.
    std::weak_ptr<game::Game> weak = round;
    continueOnGameOver = round->addEventListener(game::GameEvents::GAME_CHANGE_PIANO_GAME_OVER,
                                                 [weak](const platform::Event&) {
                                                     if (auto r = weak.lock()) r->continueGame();
                                                 });
    // No row is completed here; pausing and resuming at once sets the clocks going instead.
    round->pause(true);
    round->pause(false);
    return round;
}

// The gate is checked before each pass, so with none running this returns true without moving a
// frame, and with `frames` at 0 it just reports the state.
bool waitForTheGate(int frames) {
    auto& gates = ambrix::AmbrixGameFrameworkGatesManager::instance();
    for (int pass = 0; pass < frames && gates.active(); ++pass) pumpFrames(1);
    return !gates.active();
}

}  // namespace test
