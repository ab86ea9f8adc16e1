#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandLine.hpp"
#include "framework/core/Preloader.hpp"
#include "game/Hulvenor.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/files/EmbeddedFiles.hpp"
#include "platform/loop/Runtime.hpp"

namespace {

volatile std::sig_atomic_t stopRequested = 0;
void requestStop(int) { stopRequested = 1; }

// Paces the loop to the native frame rate; at rate 0 it still turns a few times a second
// so answers that arrive in the background are handled.
void waitForNextPass(std::chrono::steady_clock::time_point& next, double frameRate) {
    using namespace std::chrono;
    double period = frameRate > 0 ? 1.0 / frameRate : 0.25;
    next += duration_cast<steady_clock::duration>(duration<double>(period));
    auto now = steady_clock::now();
    if (next < now) next = now;
    std::this_thread::sleep_until(next);
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "%s: %s\n%s", argv[0], error.c_str(), app::usage(argv[0]).c_str());
        return 2;
    }
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);

    platform::registerEmbeddedData();
    game::Hulvenor::registerClass();
    auto& runtime = platform::Runtime::instance();
    runtime.nativeStage().addChild(std::make_shared<ambrix::Preloader>());
    // The whole program is on disk: the runtime's notice that the application's file has
    // finished loading comes on the first pass.
    runtime.tasks().post([&runtime] { runtime.nativeStage().finishLoading(); });

    auto next = std::chrono::steady_clock::now();
    while (stopRequested == 0 && (!options->frames || runtime.passes() < *options->frames)) {
        runtime.runPass();
        if (!options->headless) waitForNextPass(next, runtime.nativeStage().frameRate());
    }
    platform::Singletons::resetAll();
    return 0;
}
