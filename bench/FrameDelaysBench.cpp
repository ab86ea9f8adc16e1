#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>

#include "framework/core/FrameDelays.hpp"

namespace {

constexpr int kPending = 10000;

}  // namespace

// A frame with nothing due while 10,000 delays wait: the cost every frame pays.
static void BM_FrameDelaysIdleFrame(benchmark::State& state) {
    ambrix::FrameDelays delays;
    long calls = 0;
    for (int i = 0; i < kPending; ++i)
        delays.book([&calls] { ++calls; }, std::numeric_limits<std::uint32_t>::max() - static_cast<std::uint32_t>(i));
    for (auto _ : state) delays.advanceFrame();
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_FrameDelaysIdleFrame);

// A frame in which 10,000 delays fall due at once (booking them is not timed).
static void BM_FrameDelaysAllDueFrame(benchmark::State& state) {
    ambrix::FrameDelays delays;
    long calls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kPending; ++i) delays.book([&calls] { ++calls; }, 1);
        state.ResumeTiming();
        delays.advanceFrame();
    }
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations() * kPending);
}
BENCHMARK(BM_FrameDelaysAllDueFrame)->Unit(benchmark::kMicrosecond);

// Booking 10,000 delays spread over the next 60 frames, then running them down.
static void BM_FrameDelaysBookAndRunDown(benchmark::State& state) {
    ambrix::FrameDelays delays;
    long calls = 0;
    for (auto _ : state) {
        for (int i = 0; i < kPending; ++i) delays.book([&calls] { ++calls; }, static_cast<std::uint32_t>(i % 60));
        for (int frame = 0; frame < 60; ++frame) delays.advanceFrame();
    }
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations() * kPending);
}
BENCHMARK(BM_FrameDelaysBookAndRunDown)->Unit(benchmark::kMicrosecond);
