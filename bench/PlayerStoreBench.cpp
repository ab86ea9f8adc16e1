#include <benchmark/benchmark.h>

#include "bench/BenchDataFolder.hpp"
#include "bench/BenchGame.hpp"
#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "game/GameStore.hpp"

// One changed coin count written to disk: the record serialised, written to a temporary
// file and synced, the store file linked as the previous generation, and the new one
// renamed over it (the background notice's write; the end of a pass writes the same way). The store lives in a fresh folder under the system's
// temporary folder, never in the player's own data.
static void BM_PlayerStoreWriteOfOneChange(benchmark::State& state) {
    bench::DataFolder folder("store-bench");
    if (!folder.made()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    if (!bench::startGame()) {
        state.SkipWithError("the game did not start");
        return;
    }
    auto& store = game::GameStore::instance();
    auto& core = ambrix::AmbrixGameFramework::instance();
    double coints = store.getCoints();
    for (auto _ : state) {
        store.setCoints(++coints);
        core.dispatchEventWith(ambrix::FrameworkEvents::PYREL_DIACTIVATE);
    }
    state.counters["record_bytes"] = static_cast<double>(store.getStoredData().dump().size());
}
BENCHMARK(BM_PlayerStoreWriteOfOneChange)->Unit(benchmark::kMicrosecond);
