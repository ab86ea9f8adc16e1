#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace audio {

// A sound ready for the mixer: frames at the mixer's rate, kept as compact as the source
// allows: one channel for a mono sound, two interleaved for stereo, 16-bit samples when
// the source is 16-bit (decoded Vorbis) and floats when it is float (sounds made in code).
// The mixer reads every layout directly, with no per-sample work beyond a gain. It is
// resampled once, at load, and never changes afterwards, so the audio thread reads it
// without any lock while the loaders and players share it.
class SoundBuffer {
public:
    static constexpr int RATE = 44100;
    static constexpr std::uint32_t MAX_FRAMES = 0xFFFF'FFFFu;
    // A 16-bit sample times this is the sample in -1..1.
    static constexpr float PCM16_SCALE = 1.0f / 32768.0f;

    // `samples` holds `channels` (1 or 2) interleaved channels at `sampleRate`; another
    // rate is resampled linearly. A bad format, a sound longer than MAX_FRAMES frames or
    // no samples give an empty sound. Float samples that are not finite become silence.
    static std::shared_ptr<const SoundBuffer> fromSamples(std::span<const float> samples, int channels, int sampleRate);
    static std::shared_ptr<const SoundBuffer> fromPcm16(std::vector<std::int16_t> samples, int channels, int sampleRate);

    std::uint32_t frames() const { return _frames; }
    bool empty() const { return _frames == 0; }
    // 1 or 2 (an empty sound says 1).
    int channels() const { return _channels; }
    double lengthMs() const { return framesToMs(frames()); }
    // What the samples take in memory.
    std::size_t bytes() const { return _pcm16.size() * sizeof(std::int16_t) + _float32.size() * sizeof(float); }

    // The samples, interleaved over channels(); exactly one of the two is non-empty
    // unless the sound is empty.
    std::span<const std::int16_t> pcm16() const { return _pcm16; }
    std::span<const float> float32() const { return _float32; }
    // Side `side` (0 left, 1 right) of frame `frame` in -1..1; mono feeds both sides.
    float sample(std::uint32_t frame, int side) const;

    static double framesToMs(std::uint64_t frames) { return static_cast<double>(frames) * 1000.0 / RATE; }

private:
    SoundBuffer(std::vector<std::int16_t> pcm16, std::vector<float> float32, int channels);

    std::vector<std::int16_t> _pcm16;
    std::vector<float> _float32;
    int _channels = 1;
    std::uint32_t _frames = 0;
};

}  // namespace audio
