#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/BenchGame.hpp"
#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "game/GameStore.hpp"
#include "platform/core/Singletons.hpp"

// One changed coin count written to disk: the record serialised, written to a temporary
// file, synced and renamed over the store (the background notice's write; the end of a
// pass writes the same way). The store lives in a fresh folder under the system's
// temporary folder, never in the player's own data.
static void BM_PlayerStoreWriteOfOneChange(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "hulvenor-store-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    setenv("HULVENOR_DATA_DIR", folder.c_str(), 1);
    if (bench::startGame()) {
        auto& store = game::GameStore::instance();
        auto& core = ambrix::AmbrixGameFramework::instance();
        double coints = store.getCoints();
        for (auto _ : state) {
            store.setCoints(++coints);
            core.dispatchEventWith(ambrix::FrameworkEvents::PYREL_DIACTIVATE);
        }
        state.counters["record_bytes"] = static_cast<double>(store.getStoredData().dump().size());
    } else {
        state.SkipWithError("the game did not start");
    }
    platform::Singletons::resetAll();
    unsetenv("HULVENOR_DATA_DIR");
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PlayerStoreWriteOfOneChange)->Unit(benchmark::kMicrosecond);
