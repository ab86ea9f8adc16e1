#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "platform/audio/SoundLibrary.hpp"
#include "platform/loop/WorkerPool.hpp"

namespace {

// 72 one-second piano-range notes (an equal-tempered run up from A1), with a few
// harmonics and a decay so the encoder has real work, as the game's note library has.
std::string noteLibrary() {
    std::vector<audio::SoundLibrary::Entry> entries;
    for (int n = 0; n < 72; ++n) {
        const double hz = 55.0 * std::pow(2.0, n / 12.0);
        std::vector<float> samples(audio::SoundBuffer::RATE);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double t = static_cast<double>(i) / audio::SoundBuffer::RATE;
            const double phase = 2 * std::numbers::pi * hz * t;
            samples[i] = static_cast<float>(std::exp(-3 * t) * (0.5 * std::sin(phase) + 0.2 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase)));
        }
        entries.push_back({"AssetNote" + std::to_string(n), audio::VorbisCodec::encode(samples, 1, audio::SoundBuffer::RATE)});
    }
    return audio::SoundLibrary::write(entries);
}

// The game's own sound library from the generated asset tree beside the benchmark's
// folder; empty when the tree is not built.
std::string gameLibrary() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    std::ifstream in(exe.parent_path().parent_path() / "assets" / "dep" / "snd" / "media", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void readLibrary(benchmark::State& state, const std::string& bytes) {
    platform::WorkerPool workers(static_cast<std::size_t>(state.range(0)));
    std::string error;
    std::size_t decodedBytes = 0;
    for (auto _ : state) {
        auto sounds = audio::SoundLibrary::read(bytes, workers, error);
        if (!sounds) {
            state.SkipWithError(error.c_str());
            return;
        }
        decodedBytes = 0;
        for (const auto& [name, sound] : *sounds) decodedBytes += sound->bytes();
        benchmark::DoNotOptimize(sounds);
    }
    state.counters["library_kB"] = static_cast<double>(bytes.size()) / 1024.0;
    state.counters["decoded_MB"] = static_cast<double>(decodedBytes) / (1024.0 * 1024.0);
    state.counters["threads"] = static_cast<double>(workers.threadCount());
}

}  // namespace

// Reading (checking and decoding every entry of) the note library, as the media store
// does once at start-up, on a pool of `threads` workers (0: one per core, as the game
// runs it). Reported per read in milliseconds, with the bytes the decoded sounds hold.
static void BM_SoundLibraryRead72Notes(benchmark::State& state) {
    readLibrary(state, noteLibrary());
}
BENCHMARK(BM_SoundLibraryRead72Notes)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same for the game's library (music, notes and effects) as the executable loads it.
static void BM_SoundLibraryReadGameLibrary(benchmark::State& state) {
    const std::string bytes = gameLibrary();
    if (bytes.empty()) {
        state.SkipWithError("no generated sound library (is the asset tree built?)");
        return;
    }
    readLibrary(state, bytes);
}
BENCHMARK(BM_SoundLibraryReadGameLibrary)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
