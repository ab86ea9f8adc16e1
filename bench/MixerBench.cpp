#include <benchmark/benchmark.h>

#include <vector>

#include "platform/audio/Mixer.hpp"
#include "platform/core/Singletons.hpp"

namespace {

constexpr std::size_t SECOND = audio::SoundBuffer::RATE;
constexpr std::size_t BLOCK = 1024;

}  // namespace

// One second of audio (44,100 frames in blocks of 1,024) with all 32 channels playing
// looped stereo sounds at different levels and pans. The "realtime" counter is seconds of
// audio mixed per second of CPU: how many times faster than real time the mixer runs.
static void BM_MixerOneSecondOf32Channels(benchmark::State& state) {
    platform::Singletons::resetAll();
    audio::Mixer& mixer = audio::Mixer::instance();
    std::vector<float> samples(2 * SECOND);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(i % 200) / 400.0f - 0.25f;
    auto sound = audio::SoundBuffer::fromSamples(samples, 2, audio::SoundBuffer::RATE);
    for (std::uint32_t i = 0; i < audio::Mixer::CHANNELS; ++i)
        mixer.play(sound, static_cast<double>(i) * 17.0, 1'000'000, 0.5 + i / 64.0, i / 16.0 - 1.0);
    std::vector<float> block(2 * BLOCK);
    for (auto _ : state) {
        for (std::size_t done = 0; done < SECOND; done += BLOCK) {
            mixer.mix(block.data(), std::min(BLOCK, SECOND - done));
            benchmark::ClobberMemory();
        }
    }
    benchmark::DoNotOptimize(block.data());
    state.counters["realtime"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    platform::Singletons::resetAll();
}
BENCHMARK(BM_MixerOneSecondOf32Channels);
