#if defined(__linux__)
#include <malloc.h>
#endif

#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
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
#include "platform/host/Host.hpp"
#include "platform/host/MainLoop.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "platform/store/DataFolderLock.hpp"
#include "platform/store/LocalStore.hpp"
#include "platform/time/SteppedClock.hpp"

namespace {

constexpr int DESIGN_WIDTH = 768;
constexpr int DESIGN_HEIGHT = 1364;

volatile std::sig_atomic_t stopRequested = 0;
void requestStop(int) { stopRequested = 1; }

// The emulated screen, or the window (nothing, and `failure` says why, when none opens).
// The player's resizes keep the design's shape, so the picture is never cropped by them.
std::unique_ptr<platform::Screen> openScreen(const app::Options& options, std::string& failure) {
    if (options.headless) return std::make_unique<platform::HeadlessScreen>(options.screenWidth, options.screenHeight);
    const auto size = options.sizeGiven ? platform::WindowSize{options.screenWidth, options.screenHeight}
                                        : platform::WindowScreen::fitPortrait(DESIGN_WIDTH, DESIGN_HEIGHT);
    auto window = platform::WindowScreen::open("Hulvenor", size.width, size.height, failure);
    if (window) window->keepShape({DESIGN_WIDTH, DESIGN_HEIGHT});
    return window;
}

// Fixes the seed of the run. A headless run also keeps its own time, one frame per pass,
// so it plays out the same on every machine, reaches outside services only at the
// addresses it was given (following no redirect), and opens no address in a browser.
// Hands back that clock; nullptr for a window.
platform::SteppedClock* prepareRun(const app::Options& options) {
    auto& runtime = platform::Runtime::instance();
    if (auto seed = app::runSeed(options)) runtime.setRandom(std::make_unique<platform::EngineRandom>(*seed));
    if (!options.headless) return nullptr;
    auto clock = std::make_unique<platform::SteppedClock>();
    platform::SteppedClock* headlessClock = clock.get();
    runtime.setClock(std::move(clock));
    ambrix::ServiceAddresses::instance().setBuiltInAllowed(false);
    platform::HttpLimits onlyGivenAddresses;
    onlyGivenAddresses.redirects = platform::RedirectRule::None;
    runtime.setHttp(platform::makeHostHttpClient(runtime, onlyGivenAddresses));
    runtime.setUrlOpener(std::make_unique<platform::RefusingUrlOpener>());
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

// What a run holds from its start to its end: the loop's passes use it after main() has
// returned in a browser.
struct Session {
    app::Options options;
    platform::SteppedClock* headlessClock = nullptr;
    std::unique_ptr<app::RoundDriver> round;
    app::ScriptedTouches touches;
    std::unique_ptr<app::ScriptRunner> runner;
    std::optional<std::uint64_t> lastPass;
    int status = 0;
    std::unique_ptr<platform::DataFolderLock> folderLock;  // held to the process's end

    // One pass of the loop; false once the run is over.
    bool pass() {
        auto& runtime = platform::Runtime::instance();
        if (stopRequested != 0 || runtime.quitRequested() || (lastPass && runtime.passes() >= *lastPass)) return false;
        const std::uint64_t number = runtime.passes() + 1;
        if (runner) runner->beforePass(number);
        if (runner && runner->failed()) return false;
        touches.inject(number);
        runtime.runPass();
        if (runner) runner->afterPass(number);
        if (runner && runner->failed()) return false;
        if (headlessClock != nullptr) headlessClock->advance(platform::passSeconds(runtime.nativeStage().frameRate()) * 1000);
        return true;
    }

    void finish(const char* program) {
        auto& runtime = platform::Runtime::instance();
        if (runner) runner->ended(runtime.passes());
        status = runner && runner->failed() ? 1 : 0;
        if (!options.screenshot.empty() && !app::saveScreenshot(options.screenshot, !options.headless)) {
            std::fprintf(stderr, "%s: cannot write the screenshot to %s\n", program, options.screenshot.c_str());
            status = 1;
        }
        round.reset();
        runner.reset();
        platform::Singletons::resetAll();
    }
};

}  // namespace

int main(int argc, char** argv) {
#if defined(__linux__)
    // Pixel pages and sound buffers are megabytes each and freed once uploaded or
    // compacted: a fixed threshold keeps them in their own mappings, given back to the
    // system on free, where malloc's sliding one would keep them resident in its heaps.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    std::string error;
    auto options = app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "%s: %s\n%s", argv[0], error.c_str(), app::usage(argv[0]).c_str());
        return 2;
    }
    if (options->help) return std::printf("%s", app::usage(argv[0]).c_str()) < 0 ? 1 : 0;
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
    const auto dataFolder = platform::LocalStore::dataFolder();
    auto folderLock = std::make_unique<platform::DataFolderLock>(dataFolder);
    if (folderLock->state() == platform::DataFolderLock::State::HeldByAnother) {
        std::fprintf(stderr,
                     "%s: the game is already running on the data folder %s; "
                     "set HULVENOR_DATA_DIR to another folder to run another copy\n",
                     argv[0], dataFolder.c_str());
        platform::Singletons::resetAll();
        return 1;
    }
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);

    auto& runtime = platform::Runtime::instance();
    auto session = std::make_shared<Session>();
    session->options = *options;
    session->folderLock = std::move(folderLock);
    session->headlessClock = prepareRun(*options);
    std::string noScreen;
    auto screen = openScreen(*options, noScreen);
    if (!screen) {
        std::fprintf(stderr, "%s: nothing can draw here: %s; --headless runs without a window\n", argv[0], noScreen.c_str());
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

    platform::registerHostExtensions();
    game::Hulvenor::registerClass();
    game::GameSymbols::registerAll();
    game::GameFonts::registerAll(platform::DiskFileSource::defaultRoot());
    game::HubSymbols::registerAll(platform::DiskFileSource::defaultRoot());
    runtime.nativeStage().addChild(std::make_shared<ambrix::Preloader>());
    // The whole program is loaded before it runs: the runtime's notice that the
    // application's file has finished loading comes on the first pass.
    runtime.tasks().post([&runtime] { runtime.nativeStage().finishLoading(); });

    if (!options->roundPack.empty()) session->round = std::make_unique<app::RoundDriver>(options->roundPack, options->roundMode);
    for (const auto& tap : options->taps) session->touches.add(tap);
    if (script) session->runner = std::make_unique<app::ScriptRunner>(options->script, std::move(*script), session->touches);
    session->lastPass = session->runner ? std::optional(session->runner->lastPass()) : options->frames;

    const auto pacing = options->headless ? platform::LoopPacing::Unpaced : platform::LoopPacing::FrameRate;
    const std::string program = argv[0];
    platform::runMainLoop(pacing, [session] { return session->pass(); },
                          [session, program] { session->finish(program.c_str()); });
    return session->status;
}
