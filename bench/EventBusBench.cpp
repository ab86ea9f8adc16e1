/*
 * Measures how the cost of dispatching one event grows with its listeners, each of which only
 * bumps a counter.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/events/EventDispatcher.hpp"

// One event to 1, 10 and 100 listeners.
static void BM_DispatchToListeners(benchmark::State& state) {
    platform::EventDispatcher bus;
    std::vector<platform::Subscription> tokens;
    long calls = 0;
    for (int i = 0; i < state.range(0); ++i)
        tokens.push_back(bus.addEventListener("tick", [&calls](const platform::Event&) { ++calls; }));
    for (auto _ : state) bus.dispatchEventWith("tick");
    benchmark::DoNotOptimize(calls);
    // Items are listener calls, not events: 100 per iteration at Arg(100).
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DispatchToListeners)->Arg(1)->Arg(10)->Arg(100);
