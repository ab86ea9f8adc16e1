#include "platform/audio/SoundBuffer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Numbers.hpp"

namespace audio {
namespace {

float finiteOrSilence(float sample) { return std::isfinite(sample) ? sample : 0.0f; }

// Reads channel `side` of frame `frame`; mono feeds both sides.
float sampleAt(std::span<const float> samples, int channels, std::size_t frame, int side) {
    return finiteOrSilence(samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channels == 2 ? side : 0)]);
}

}  // namespace

std::shared_ptr<const SoundBuffer> SoundBuffer::fromSamples(std::span<const float> samples, int channels, int sampleRate) {
    std::vector<float> stereo;
    const std::size_t inFrames = (channels == 1 || channels == 2) ? samples.size() / static_cast<std::size_t>(channels) : 0;
    if (inFrames > 0 && sampleRate > 0) {
        const double step = static_cast<double>(sampleRate) / RATE;
        const double outFrames = platform::roundHalfUp(static_cast<double>(inFrames) / step);
        if (outFrames <= MAX_FRAMES) {
            stereo.resize(static_cast<std::size_t>(outFrames) * 2);
            for (std::size_t i = 0; i < stereo.size() / 2; ++i) {
                // Linear interpolation between the two nearest input frames; the last input
                // frame holds to the end.
                const double at = static_cast<double>(i) * step;
                const std::size_t before = std::min(static_cast<std::size_t>(at), inFrames - 1);
                const std::size_t after = std::min(before + 1, inFrames - 1);
                const float weight = static_cast<float>(std::min(at - static_cast<double>(before), 1.0));
                for (int side = 0; side < 2; ++side) {
                    const float a = sampleAt(samples, channels, before, side);
                    const float b = sampleAt(samples, channels, after, side);
                    stereo[2 * i + static_cast<std::size_t>(side)] = a * (1.0f - weight) + b * weight;
                }
            }
        }
    }
    return std::shared_ptr<const SoundBuffer>(new SoundBuffer(std::move(stereo)));
}

}  // namespace audio
