#include <malloc.h>

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "app/CommandLine.hpp"
#include "app/RoundDriver.hpp"
#include "app/ScriptFile.hpp"
#include "app/ScriptRunner.hpp"
#include "app/ScriptedTouches.hpp"
#include "app/Screenshot.hpp"
#include "platform/audio/Mixer.hpp"
#include "platform/audio/NullMixerBackend.hpp"
#include "framework/core/Preloader.hpp"
#include "framework/extensions/ServiceAddresses.hpp"
#include "game/GameFonts.hpp"
#include "game/GameSymbols.hpp"
#include "game/HubSymbols.hpp"
#include "game/Hulvenor.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/display/HeadlessScreen.hpp"
#include "platform/display/WindowScreen.hpp"
#include "platform/files/EmbeddedFiles.hpp"
#include "platform/files/FileSource.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "platform/time/SteppedClock.hpp"

namespace {

constexpr int DESIGN_WIDTH = 768;
constexpr int DESIGN_HEIGHT = 1364;

volatile std::sig_atomic_t stopRequested = 0;
void requestStop(int) { stopRequested = 1; }

// At rate 0 no frame is due, but HTTP answers, timers and the window's events still are:
// a pass then comes at the window's next event or after a quarter of a second at most,
// so the loop neither spins nor lets an answer wait long.
constexpr int IDLE_PASS_MS = 250;
void waitWhileIdle() { SDL_WaitEventTimeout(nullptr, IDLE_PASS_MS); }

// One pass of the loop lasts a frame at the native frame rate, or IDLE_PASS_MS at rate 0.
double passSeconds(double frameRate) { return frameRate > 0 ? 1.0 / frameRate : IDLE_PASS_MS / 1000.0; }

void waitForNextPass(std::chrono::steady_clock::time_point& next, double period) {
    using namespace std::chrono;
    next += duration_cast<steady_clock::duration>(duration<double>(period));
    auto now = steady_clock::now();
    if (next < now) next = now;
    std::this_thread::sleep_until(next);
}

std::unique_ptr<platform::Screen> openScreen(const app::Options& options) {
    if (options.headless) return std::make_unique<platform::HeadlessScreen>(options.screenWidth, options.screenHeight);
    if (options.sizeGiven) return platform::WindowScreen::open("Hulvenor", options.screenWidth, options.screenHeight);
    auto size = platform::WindowScreen::fitPortrait(DESIGN_WIDTH, DESIGN_HEIGHT);
    return platform::WindowScreen::open("Hulvenor", size.width, size.height);
}

// Fixes the seed of the run. A headless run also keeps its own time, one frame per pass,
// so it plays out the same on every machine, and reaches outside services only at the
// addresses it was given. Hands back that clock; nullptr for a window.
platform::SteppedClock* prepareRun(const app::Options& options) {
    auto& runtime = platform::Runtime::instance();
    if (auto seed = app::runSeed(options)) runtime.setRandom(std::make_unique<platform::EngineRandom>(*seed));
    if (!options.headless) return nullptr;
    auto clock = std::make_unique<platform::SteppedClock>();
    platform::SteppedClock* headlessClock = clock.get();
    runtime.setClock(std::move(clock));
    ambrix::ServiceAddresses::instance().setBuiltInAllowed(false);
    return headlessClock;
}

// The script of a --script run, or nothing (and the refusal on stderr) when it cannot be
// played.
std::optional<std::vector<app::ScriptCommand>> loadScript(const std::string& path) {
    auto parsed = app::loadScriptFile(path);
    if (const auto* error = std::get_if<app::ScriptError>(&parsed)) {
        std::fprintf(stderr, "%s\n", app::describe(*error, path).c_str());
        return std::nullopt;
    }
    return std::get<std::vector<app::ScriptCommand>>(std::move(parsed));
}

}  // namespace

int main(int argc, char** argv) {
    // Pixel pages and sound buffers are megabytes each and freed once uploaded or
    // compacted: a fixed threshold keeps them in their own mappings, given back to the
    // system on free, where malloc's sliding one would keep them resident in its heaps.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    std::string error;
    auto options = app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "%s: %s\n%s", argv[0], error.c_str(), app::usage(argv[0]).c_str());
        return 2;
    }
    platform::registerEmbeddedData();
    if (!options->roundPack.empty()) {
        if (auto refusal = app::RoundDriver::refusal(options->roundPack, options->roundMode)) {
            std::fprintf(stderr, "%s: %s\n", argv[0], refusal->c_str());
            platform::Singletons::resetAll();
            return 2;
        }
    }
    std::optional<std::vector<app::ScriptCommand>> script;
    if (!options->script.empty() && !(script = loadScript(options->script))) {
        platform::Singletons::resetAll();
        return 2;
    }
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);

    auto& runtime = platform::Runtime::instance();
    platform::SteppedClock* headlessClock = prepareRun(*options);
    auto screen = openScreen(*options);
    if (!screen) {
        std::fprintf(stderr, "%s: nothing can draw here: no window and no renderer could be made\n", argv[0]);
        platform::Singletons::resetAll();
        return 1;
    }
    runtime.setScreen(std::move(screen));
    // Headless runs stay silent and deterministic; a window plays through the sound
    // device when there is one.
    auto& mixer = audio::Mixer::instance();
    if (options->headless) {
        mixer.setBackend(std::make_unique<audio::NullMixerBackend>(mixer, "headless run"));
    } else {
        mixer.openDevice();
    }

    game::Hulvenor::registerClass();
    game::GameSymbols::registerAll();
    game::GameFonts::registerAll(platform::DiskFileSource::defaultRoot());
    game::HubSymbols::registerAll(platform::DiskFileSource::defaultRoot());
    runtime.nativeStage().addChild(std::make_shared<ambrix::Preloader>());
    // The whole program is on disk: the runtime's notice that the application's file has
    // finished loading comes on the first pass.
    runtime.tasks().post([&runtime] { runtime.nativeStage().finishLoading(); });

    std::unique_ptr<app::RoundDriver> round;
    if (!options->roundPack.empty()) round = std::make_unique<app::RoundDriver>(options->roundPack, options->roundMode);

    app::ScriptedTouches touches;
    for (const auto& tap : options->taps) touches.add(tap);
    std::unique_ptr<app::ScriptRunner> runner;
    if (script) runner = std::make_unique<app::ScriptRunner>(options->script, std::move(*script), touches);
    const std::optional<std::uint64_t> lastPass = runner ? std::optional(runner->lastPass()) : options->frames;

    auto next = std::chrono::steady_clock::now();
    while (stopRequested == 0 && !runtime.quitRequested() && (!lastPass || runtime.passes() < *lastPass)) {
        const std::uint64_t pass = runtime.passes() + 1;
        if (runner) runner->beforePass(pass);
        if (runner && runner->failed()) break;
        touches.inject(pass);
        runtime.runPass();
        if (runner) runner->afterPass(pass);
        if (runner && runner->failed()) break;
        const double frameRate = runtime.nativeStage().frameRate();
        if (headlessClock != nullptr) {
            headlessClock->advance(passSeconds(frameRate) * 1000);
        } else if (frameRate > 0) {
            waitForNextPass(next, passSeconds(frameRate));
        } else {
            waitWhileIdle();
            next = std::chrono::steady_clock::now();
        }
    }

    if (runner) runner->ended(runtime.passes());
    int status = runner && runner->failed() ? 1 : 0;
    if (!options->screenshot.empty() && !app::saveScreenshot(options->screenshot, !options->headless)) {
        std::fprintf(stderr, "%s: cannot write the screenshot to %s\n", argv[0], options->screenshot.c_str());
        status = 1;
    }
    round.reset();
    runner.reset();
    platform::Singletons::resetAll();
    return status;
}
