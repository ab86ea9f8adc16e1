#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace audio {

// A sound ready for the mixer: interleaved stereo float frames at the mixer's rate. It is
// decoded and resampled once, at load, and never changes afterwards, so the audio thread
// reads it without any lock while the loaders and players share it.
class SoundBuffer {
public:
    static constexpr int RATE = 44100;
    static constexpr std::uint32_t MAX_FRAMES = 0xFFFF'FFFFu;

    // `samples` holds `channels` (1 or 2) interleaved channels at `sampleRate`; mono is
    // copied to both sides and another rate is resampled linearly. A bad format, a sound
    // longer than MAX_FRAMES frames or no samples give an empty sound. Samples that are
    // not finite become silence.
    static std::shared_ptr<const SoundBuffer> fromSamples(std::span<const float> samples, int channels, int sampleRate);

    std::uint32_t frames() const { return static_cast<std::uint32_t>(_stereo.size() / 2); }
    bool empty() const { return _stereo.empty(); }
    double lengthMs() const { return framesToMs(frames()); }
    // Frame `i` is stereo()[2 * i] (left) and stereo()[2 * i + 1] (right).
    std::span<const float> stereo() const { return _stereo; }

    static double framesToMs(std::uint64_t frames) { return static_cast<double>(frames) * 1000.0 / RATE; }

private:
    explicit SoundBuffer(std::vector<float> stereo) : _stereo(std::move(stereo)) {}

    std::vector<float> _stereo;
};

}  // namespace audio
