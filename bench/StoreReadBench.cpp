#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "bench/BenchDataFolder.hpp"
#include "platform/store/LocalStore.hpp"
#include "platform/store/StoreText.hpp"

namespace {

constexpr std::int64_t MB = 1 << 20;

// The shapes a store takes: a map of many small maps (the more-games list, the shape that
// once read in quadratic time), a list of small maps, and a flat map of texts.
enum Shape : std::int64_t { MapOfMaps, ListOfMaps, FlatMap };

std::string entry(std::size_t number) {
    const std::string id = std::to_string(number);
    return R"({"xml":"<game><id>game)" + id + R"(</id><web><version>1.0.0</version></web></game>","active":true,"index":)" +
           id + R"(,"t":1700000000000})";
}

// A store text of about `bytes` bytes in `shape`.
std::string storeText(Shape shape, std::int64_t bytes) {
    std::string text = shape == ListOfMaps ? R"({"games":[)" : R"({"games":{)";
    for (std::size_t number = 0; static_cast<std::int64_t>(text.size()) < bytes; ++number) {
        if (number > 0) text += ',';
        const std::string key = "\"game" + std::to_string(number) + "\":";
        if (shape == MapOfMaps) text += key + entry(number);
        if (shape == ListOfMaps) text += entry(number);
        if (shape == FlatMap) text += key + "\"" + std::string(100, 'x') + "\"";
    }
    text += shape == ListOfMaps ? "]}" : "}}";
    return text;
}

const char* shapeName(Shape shape) {
    return shape == MapOfMaps ? "map_of_maps" : shape == ListOfMaps ? "list_of_maps" : "flat_map";
}

}  // namespace

// A store's text parsed into its document, by shape and size (bytes per second shows the
// reading is linear: the rate stays the same as the size grows).
static void BM_StoreTextRead(benchmark::State& state) {
    const auto shape = static_cast<Shape>(state.range(0));
    const std::string text = storeText(shape, state.range(1));
    for (auto _ : state) {
        auto document = platform::store_text::read(text);
        if (!document) state.SkipWithError("the text did not parse");
        benchmark::DoNotOptimize(document);
    }
    state.SetLabel(shapeName(shape));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_StoreTextRead)
    ->ArgsProduct({{MapOfMaps, ListOfMaps, FlatMap}, {MB / 4, MB, 4 * MB, 50 * MB}})
    ->Unit(benchmark::kMillisecond);

// Opening a store whose file holds 50 MB: far over any store the game writes, so it is
// set aside unread and the store starts empty. The file is laid anew, untimed, each time.
static void BM_LocalStoreOpenOf50MB(benchmark::State& state) {
    bench::DataFolder folder("store-read-bench");
    if (!folder.made()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string text = storeText(MapOfMaps, 50 * MB);
    const auto file = folder.path() / platform::LocalStore::fileNameFor("hub");
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(file, std::ios::binary) << text;
        state.ResumeTiming();
        platform::LocalStore store("hub");
        benchmark::DoNotOptimize(store.get("games"));
    }
}
BENCHMARK(BM_LocalStoreOpenOf50MB)->Unit(benchmark::kMillisecond)->Iterations(3);
