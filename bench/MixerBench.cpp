#include <benchmark/benchmark.h>

#include <vector>

#include "platform/audio/Mixer.hpp"
#include "platform/core/Singletons.hpp"

namespace {

constexpr std::size_t SECOND = audio::SoundBuffer::RATE;
constexpr std::size_t BLOCK = 1024;

// A second of a quiet saw in one of the layouts the mixer plays: 0 float stereo, 1 16-bit
// mono (the game's notes and effects), 2 16-bit stereo (its music).
std::shared_ptr<const audio::SoundBuffer> saw(std::int64_t layout) {
    const int channels = layout == 1 ? 1 : 2;
    std::vector<float> samples(static_cast<std::size_t>(channels) * SECOND);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(i % 200) / 400.0f - 0.25f;
    if (layout == 0) return audio::SoundBuffer::fromSamples(samples, channels, audio::SoundBuffer::RATE);
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) pcm[i] = static_cast<std::int16_t>(samples[i] * 32767);
    return audio::SoundBuffer::fromPcm16(std::move(pcm), channels, audio::SoundBuffer::RATE);
}

}  // namespace

// One second of audio (44,100 frames in blocks of 1,024) with all 32 channels playing
// looped sounds of one layout at different levels and pans. The "realtime" counter is
// seconds of audio mixed per second of CPU: how many times faster than real time the
// mixer runs.
static void BM_MixerOneSecondOf32Channels(benchmark::State& state) {
    platform::Singletons::resetAll();
    audio::Mixer& mixer = audio::Mixer::instance();
    auto sound = saw(state.range(0));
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
BENCHMARK(BM_MixerOneSecondOf32Channels)->ArgName("layout")->Arg(0)->Arg(1)->Arg(2);
