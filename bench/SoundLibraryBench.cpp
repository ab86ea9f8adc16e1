#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/SoundLibrary.hpp"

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

}  // namespace

// Reading (checking and decoding every entry of) the note library, as the media store
// does once at start-up. Reported per read in milliseconds.
static void BM_SoundLibraryRead72Notes(benchmark::State& state) {
    const std::string bytes = noteLibrary();
    std::string error;
    for (auto _ : state) {
        auto sounds = audio::SoundLibrary::read(bytes, error);
        if (!sounds || sounds->size() != 72) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(sounds);
    }
    state.counters["library_kB"] = static_cast<double>(bytes.size()) / 1024.0;
}
BENCHMARK(BM_SoundLibraryRead72Notes)->Unit(benchmark::kMillisecond);
