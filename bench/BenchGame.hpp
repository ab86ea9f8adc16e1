#pragma once
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "framework/forms/AmbrixGameFrameworkAbstractForm.hpp"
#include "framework/forms/AmbrixGameFrameworkFormManager.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/loop/Runtime.hpp"

namespace game {
class Game;
class GameLevelForm;
}  // namespace game

namespace bench {

// The whole game started afresh, headless on a screen of width x height, as the tests
// start it (generated asset tree, fixed seed, silent mixer) but on the system's clock, so
// sounds end in real time as on a device. False when the stores never became ready.
bool startGame(int width = 768, int height = 1364);

// Frames a round runs before it is measured: at top speed, and with its first rows of
// targets on the field.
inline constexpr int FRAMES_TO_TOP_SPEED = 60 * 90;
inline constexpr int FRAMES_TO_TARGETS = 240;

// The round measured: the cars pack, an arcade pack, in its hard mode.
inline constexpr const char* ARCADE_PACK = "2";
inline constexpr const char* ARCADE_MODE = "hard";

// An arcade round of ARCADE_PACK in ARCADE_MODE on the framework's root, scrolling by
// itself for `framesBefore` frames; whenever a row gets away the round continues at once,
// so it keeps running at its top speed.
std::shared_ptr<game::Game> startArcadeRound(platform::Subscription& continueOnGameOver,
                                             int framesBefore = FRAMES_TO_TOP_SPEED);

// The level screen on ARCADE_PACK in ARCADE_MODE, reached as the mode popup reaches it
// (one life spent, so the lives' refill clock runs) once the gate of the screen before
// has run, and its own gate run. None when it did not open.
std::shared_ptr<game::GameLevelForm> openArcadeLevel();

// The open screen of class `Form` the form manager lists last, or none.
template <class Form>
std::shared_ptr<Form> openScreen() {
    const auto& open = ambrix::AmbrixGameFrameworkFormManager::instance().openForms();
    for (auto form = open.rbegin(); form != open.rend(); ++form) {
        if (auto found = std::dynamic_pointer_cast<Form>(*form)) return found;
    }
    return nullptr;
}

// Times one pass of the loop (update and render) per iteration, each after `touch()`
// has given the frame's input. A late pass is what a player sees, so the wall time of
// each pass is kept and its median and 99th percentile reported as counters (ms).
template <class Touch>
void timeFrames(benchmark::State& state, Touch&& touch) {
    auto& runtime = platform::Runtime::instance();
    std::vector<double> passMs;
    passMs.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        touch();
        runtime.runPass();
        passMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (passMs.empty()) return;
    std::sort(passMs.begin(), passMs.end());
    auto rank = [&passMs](double fraction) {
        return passMs[std::min(passMs.size() - 1, static_cast<std::size_t>(fraction * static_cast<double>(passMs.size())))];
    };
    state.counters["median_ms"] = rank(0.5);
    state.counters["p99_ms"] = rank(0.99);
}

}  // namespace bench
