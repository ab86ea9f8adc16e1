#include <benchmark/benchmark.h>

#include <cstdint>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/forms/AmbrixGameFrameworkAbstractForm.hpp"
#include "framework/forms/AmbrixGameFrameworkFormManager.hpp"
#include "framework/gate/AmbrixGameFrameworkGatesManager.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/loop/Runtime.hpp"
#include "tests/support/ScreenSet.hpp"

namespace screenset = test::screenset;

namespace {

// Half the design size: every pass draws the picture, as a phone's loop does.
constexpr int kWidth = 384;
constexpr int kHeight = 682;
constexpr int kMostPassesPerChange = 1000;

bool startSet(benchmark::State& state) {
    if (screenset::start(kWidth, kHeight)) return true;
    state.SkipWithError("the screen set did not start");
    platform::Singletons::resetAll();
    return false;
}

// Passes of the loop until no gate runs; the count, or -1 when it never stops.
int passesUntilTheGateIsGone() {
    auto& gates = ambrix::AmbrixGameFrameworkGatesManager::instance();
    auto& runtime = platform::Runtime::instance();
    for (int passes = 0; passes < kMostPassesPerChange; ++passes) {
        if (!gates.active()) return passes;
        runtime.runPass();
    }
    return -1;
}

}  // namespace

// A full-screen change through the animated curtain gate, from the request to the gate's
// end: the screen built while covered, the old one taken apart, every pass drawn.
static void BM_FullScreenChangeThroughAnimatedGate(benchmark::State& state) {
    if (!startSet(state)) return;
    auto& core = ambrix::AmbrixGameFramework::instance();
    if (passesUntilTheGateIsGone() < 0) state.SkipWithError("the start screen's gate never ended");
    bool toPlay = true;
    std::int64_t frames = 0;
    for (auto _ : state) {
        core.goToForm(toPlay ? screenset::PLAY : screenset::TITLE);
        toPlay = !toPlay;
        const int passes = passesUntilTheGateIsGone();
        if (passes < 0) {
            state.SkipWithError("a gate never ended");
            break;
        }
        frames += passes;
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    platform::Singletons::resetAll();
}
BENCHMARK(BM_FullScreenChangeThroughAnimatedGate)->Unit(benchmark::kMicrosecond);

// Building the gallery (GALLERY_ELEMENTS images from its layout) behind the instant gate,
// which also takes the screen before it apart; the empty screen in between is not timed.
static void BM_BuildFortyElementScreen(benchmark::State& state) {
    if (!startSet(state)) return;
    auto& core = ambrix::AmbrixGameFramework::instance();
    auto& runtime = platform::Runtime::instance();
    passesUntilTheGateIsGone();
    std::size_t elements = 0;
    for (auto _ : state) {
        core.goToForm(screenset::GALLERY);
        state.PauseTiming();
        const auto& open = ambrix::AmbrixGameFrameworkFormManager::instance().openForms();
        if (!open.empty()) elements = open.back()->formSprites().size();
        core.goToForm(screenset::BLANK);
        runtime.runPass();
        state.ResumeTiming();
    }
    state.counters["elements"] = static_cast<double>(elements);
    platform::Singletons::resetAll();
}
BENCHMARK(BM_BuildFortyElementScreen)->Unit(benchmark::kMicrosecond);
